#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 13 by 7.5, 5.3 high. The stairs fill all of it east of x 4.5.
/// - North: crawl hole x 1 to 3 (crawl space).
/// - South: small door x 0.9 to 3.1 (bathroom).
/// - West: doorway z 2.8 to 5.2 (corridor).
void furnishUpperStairs(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = wornBoards(), .walls = limewash(), .trim = chippedPaint(), .mouldings = Mouldings::none});
    room.hang(art::bareBulb(), {.x = 2, .z = 4});
}

}  // namespace scenes
