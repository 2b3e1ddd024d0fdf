#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 9.5 by 9.5, 5.3 high. The cot lies along the west wall at x 0.3 to 2.6, z 4 to 8, and the player gets up at x 3.7, z
/// 6. No hiding place may be within 7 of it.
/// - North: door x 6.3 to 8.7 (corridor; swings in).
/// - East: crawl hole z 0.5 to 2.5 (duct).
/// - South: window x 3.3 to 5.7.
void furnishBoxRoom(Room& room, HouseParts& parts) {
    room.finish({.floor = wornBoards(), .walls = sprigPaper(), .trim = chippedPaint()});
    parts.upper.cot = room.place(art::cot(), {1.2f, 6, 180});
    parts.upper.pillow = parts.upper.cot * Pose{{0, 1.3f, -1.1f}};
    room.hang(art::bareBulb(), {.x = 5, .z = 5});
}

}  // namespace scenes
