#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 14 by 26.5, under the pitched roof. Areas: x 0 to 14, z 7 to 17; x 0 to 7.5, z 17 to 26.5; x 0 to 3.5, z 0 to 7.
/// Solid: x 7 to 9.5, z 10.5 to 13. Waypoint 11 is at x 4.5, z 9.5. The well of the front stairs is railed; they arrive
/// at x 0 to 3.5, z 14.5. Three planks are nailed across the cell's doorway, the special lock is on the spider's door,
/// and a tripwire crosses the way between the chimney and the north wall.
/// - East: attic door z 7.5 to 9.9 (attic stairs; swings in); door z 18.3 to 20.7 (spider loft).
/// - South: doorway x 4.9 to 7.3 (cell).
/// - West: doorway z 11.3 to 13.7 (lumber loft); doorway z 1.1 to 3.5 (lumber loft).
/// - Hole in the floor: x 0 to 3.5, z 14.5 to 23.5.
void furnishLanding(Room& room, HouseParts& parts) {
    room.finish({.floor = atticPlanks(),
                 .walls = lathAndPlaster(),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .mouldings = Mouldings::none});
    room.hang(art::bareBulb(), {.x = 4, .z = 10});
    parts.attic.tripwire = room.at({8.25f, 15, 90});
    parts.attic.nailedPlanks = room.poseOnWall(Wall::south, 6.1f, 0);
    parts.attic.specialLock = room.poseOnWall(Wall::east, 21.5f, 2.2f);
    parts.attic.landingPainting = room.poseOnWall(Wall::west, 9, 2.9f);
}

}  // namespace scenes
