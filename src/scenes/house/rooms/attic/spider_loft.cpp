#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 16 by 11, under the pitched roof. The spider walks in straight lines, so furniture keeps to the walls. The nest with
/// its hatch and target goes against the east wall at z 6 to 10, and the plate at x 8, z 8.
/// - East: window z 2.6 to 4.4.
/// - West: door z 0.8 to 3.2 (landing; swings in).
void furnishSpiderLoft(Room& room, HouseParts& parts) {
    room.finish({.floor = atticPlanks(),
                 .walls = logWall(),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .mouldings = Mouldings::none});
    room.hang(art::bareBulb(), {.x = 8, .z = 6});
    parts.attic.spiderNest = room.poseOnWall(Wall::east, 8, 0);
    parts.attic.spiderPlate = room.at({8, 8});
}

}  // namespace scenes
