#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 26 by 20, under the sky. Solid: x 0 to 7.5, z 0 to 7; x 21 to 26, z 0 to 5. Waypoint 6 is at x 14, z 14. The blocks
/// are the playhouse and the outhouse. The well goes at x 14, z 8, the guillotine at x 22, z 10, and the second coffin
/// by the west wall, to be left facing north. The four-screw plate covers the niche. Keep 3 clear before the window.
/// - North: back door x 8.8 to 11.2 (back passage; swings in); window x 14.3 to 16.7 (back passage).
/// - East: niche z 14.3 to 15.7, y 1.7 to 3.1.
/// - South: small door x 21.9 to 24.1 (outhouse; swings in).
/// - West: door z 3.5 to 5.9 (playhouse).
void furnishYard(Room& room, HouseParts& parts) {
    room.finish({.floor = gravel(), .walls = fieldstone(), .trim = chippedPaint(), .accent = redSiding()});
    parts.yard.well = room.at({14, 8});
    parts.yard.guillotine = room.at({22, 10, -90});
    parts.yard.coffin = room.at({1.5f, 11.5f});
    parts.yard.fourScrewPlate = room.poseOnWall(Wall::east, 15, 2.4f);
}

}  // namespace scenes
