#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 9 by 7.5, 5.3 high.
/// - North: small door x 0.9 to 3.1 (upper stairs; swings in).
/// - South: window x 4.3 to 6.7.
/// - West: crawl hole z 0.5 to 2.5 (duct).
void furnishBathroom(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = checkerTile(), .walls = crackedPlaster(), .wainscot = wallTile(), .trim = chippedPaint()});
    room.hang(art::bareBulb(), {.x = 4, .z = 4});
}

}  // namespace scenes
