#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 13 by 7.5, 5.3 high. The stairs fill all of it east of x 4.5.
/// - North: doorway x 1 to 3.4 (study).
/// - South: doorway x 1 to 3.4 (back passage).
void furnishGroundStairs(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = wornBoards(), .walls = limewash(), .trim = chippedPaint(), .mouldings = Mouldings::none});
    room.hang(art::bareBulb(), {.x = 2, .z = 4});
}

}  // namespace scenes
