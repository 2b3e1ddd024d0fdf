#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 13 by 30, under the pitched roof. Areas: x 0 to 13, z 0 to 18.5; x 4.5 to 8.5, z 18.5 to 23.5; x 0 to 13, z 23.5 to
/// 30. Waypoint 12 is at x 7, z 10. The hole in the neck is the floor that gives way, and the plank spans it to the far
/// side. The fan and its cable go on the south wall; the mannequins and bats anywhere. Keep 3 clear before the gable.
/// - East: doorway z 12.8 to 15.2 (landing); doorway z 2.6 to 5 (landing).
/// - West: gap z 11.2 to 14.8 (gable court); window z 4.1 to 5.9; window z 24.5 to 26.3.
/// - Hole in the floor: x 4.5 to 8.5, z 19 to 23.
void furnishLumberLoft(Room& room, HouseParts& parts) {
    room.finish({.floor = atticPlanks(),
                 .walls = logWall(),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .mouldings = Mouldings::none});
    room.hang(art::bareBulb(), {.x = 6, .z = 9});
    parts.attic.fan = room.poseOnWall(Wall::south, 6.5f, 2.4f);
    parts.attic.fanCable = room.poseOnWall(Wall::south, 8.8f, 2);
    parts.attic.turningMannequin = room.at({9.6f, 9.6f, -110});
    parts.attic.bats = room.at({6.5f, 17.5f, 180, 5.5f});
    parts.attic.loftHole = room.at({6.5f, 21});
    parts.attic.brokenGable = room.at({-0.5f, 13, -90});
}

}  // namespace scenes
