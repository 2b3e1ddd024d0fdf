#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 14 by 17.5, 5.3 high. Solid: x 4.5 to 6, z 8 to 9.5. Waypoint 13 is at x 7.5, z 13.5. The stairs fill x 10.5 to 14,
/// z 3.5 to 12.5, and start at their north end. The grating covers the hiding hole. The safe, the blue cable, the spare
/// plank and a coffin belong here; one comes out of the coffin facing north.
/// - North: crawl hole x 1 to 3 (hiding hole); crawl hole x 7.5 to 9.5 (coal crawl).
/// - East: door z 14.3 to 16.7 (garage).
/// - South: arch x 1.7 to 5.3 (workshop).
/// - West: gap z 6.2 to 8.8 (drain tunnel).
/// - Hole in the ceiling: x 10.5 to 14, z 3.5 to 11.
void furnishStore(Room& room, HouseParts& parts) {
    room.finish({.floor = flagstone(),
                 .walls = fieldstone(),
                 .ceiling = concrete(),
                 .trim = greyWood(),
                 .accent = brick(),
                 .mouldings = Mouldings::none,
                 .beams = true});
    room.hang(art::bareBulb(), {.x = 7, .z = 12});

    parts.cellar.safe = room.poseOnWall(Wall::west, 11.6f, 0);
    parts.cellar.blueCable = room.poseOnWall(Wall::north, 11.8f, 2.3f);
    parts.cellar.grating = room.poseOnWall(Wall::north, 2, 0);
    parts.cellar.coffin = room.at({8.3f, 1.3f});
    parts.cellar.sparePlank = room.at({9.9f, 8.6f});
}

}  // namespace scenes
