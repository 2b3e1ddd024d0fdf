#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 13 by 7.5, 5.3 high. The stairs fill all of it east of x 4.5.
/// - North: doorway x 1 to 3.4 (garage).
/// - West: doorway z 2.8 to 5.2 (workshop).
void furnishCellarStairs(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = flagstone(),
                 .walls = limewash(),
                 .ceiling = concrete(),
                 .trim = greyWood(),
                 .accent = brick(),
                 .mouldings = Mouldings::none});
    room.hang(art::bareBulb(), {.x = 2, .z = 4});
}

}  // namespace scenes
