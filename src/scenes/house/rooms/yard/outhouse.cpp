#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 4 by 4, 4.6 high.
/// - North: small door x 0.4 to 2.6 (yard).
void furnishOuthouse(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = atticPlanks(),
                 .walls = greyWood(),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .mouldings = Mouldings::none});
    room.hang(art::bareBulb(), {.x = 2, .z = 2});
}

}  // namespace scenes
