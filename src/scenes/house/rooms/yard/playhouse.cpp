#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 6.5 by 6, 4.6 high. The cogwheel hatch goes on the west wall.
/// - East: door z 3 to 5.4 (yard; swings in).
void furnishPlayhouse(Room& room, HouseParts& parts) {
    room.finish(
        {.floor = wornBoards(), .walls = nurseryPaper(), .trim = chippedPaint(), .mouldings = Mouldings::skirting});
    room.hang(art::bareBulb(), {.x = 3, .z = 3});
    parts.yard.playhouseHatch = room.poseOnWall(Wall::west, 3, 2);
}

}  // namespace scenes
