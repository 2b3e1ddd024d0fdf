#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 8 by 7, 4.6 high. What the steel door guards lies here.
/// - North: steel door x 4.8 to 7.2 (workshop; swings in).
void furnishStrongRoom(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = flagstone(),
                 .walls = concrete(),
                 .ceiling = concrete(),
                 .trim = greyWood(),
                 .accent = brick(),
                 .mouldings = Mouldings::none});
    room.hang(art::bareBulb(), {.x = 4, .z = 4});
}

}  // namespace scenes
