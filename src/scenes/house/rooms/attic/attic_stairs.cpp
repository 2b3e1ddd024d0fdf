#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 13 by 7.5, under the pitched roof. The stairs fill all of it east of x 4.5.
/// - East: window z 2.85 to 4.65.
/// - West: attic door z 3 to 5.4 (landing).
void furnishAtticStairs(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = atticPlanks(),
                 .walls = limewash(),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .mouldings = Mouldings::none});
    room.hang(art::bareBulb(), {.x = 2, .z = 4});
}

}  // namespace scenes
