#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 13 by 18, 5.3 high. Areas: x 0 to 13, z 0 to 11.5; x 9 to 13, z 11.5 to 18. Waypoint 3 is at x 9.5, z 5. The two-
/// screw plate covers the niche. Fridge, cabinets, drawers and the microwave belong here; the north arm is a way
/// through.
/// - North: doorway x 9.8 to 12.2 (parlour).
/// - East: two way door z 7.3 to 9.7 (dining room; swings in); niche z 4.6 to 5.8, y 1.8 to 2.8; doorway z 0.8 to 3.2
///   (back passage).
/// - South: window x 7.3 to 9.7.
/// - West: small door z 15.1 to 17.3 (pantry); window z 4.3 to 6.7.
void furnishKitchen(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = linoleum(), .walls = sprigPaper(), .wainscot = wallTile(), .trim = chippedPaint()});
    room.hang(art::bareBulb(), {.x = 6, .z = 6});
}

}  // namespace scenes
