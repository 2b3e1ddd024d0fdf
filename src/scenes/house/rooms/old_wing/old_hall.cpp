#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 18 by 9.5, 5.3 high. Waypoint 17 is at x 7.5, z 4.5. The sliding door runs west along the north wall to x 7, and its
/// pressure plate lies at x 13, z 5.5. The tile puzzle goes on the east wall.
/// - North: old door x 3.9 to 6.3 (old chamber); sliding door x 11.41 to 14.81 (old vault).
/// - South: crawl hole x 14 to 16 (coal crawl); doorway x 1.3 to 3.7 (drain tunnel).
/// - West: arch z 4.2 to 7.8 (old parlour).
void furnishOldHall(Room& room, HouseParts& parts) {
    room.finish({.floor = flagstone(),
                 .walls = logWall(),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .mouldings = Mouldings::none,
                 .beams = true});
    room.hang(art::bareBulb(), {.x = 9, .z = 5});

    parts.oldWing.tilePuzzle = room.poseOnWall(Wall::east, 4.75f, 2.4f);
    parts.oldWing.hallPlate = room.at({13, 5.5f});
}

}  // namespace scenes
