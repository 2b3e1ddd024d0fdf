#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 13 by 13.5, 5.3 high. Waypoint 2 is at x 8, z 4.5. Glass cabinets and the painting's empty frame belong here.
/// - North: window x 5.3 to 7.7.
/// - East: arch z 0.7 to 4.3 (hall).
/// - South: doorway x 9.8 to 12.2 (kitchen); crawl hole x 1 to 3 (pantry).
void furnishParlour(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = parquet(), .walls = damaskPaper(), .ceiling = crackedPlaster()});
    room.hang(art::bareBulb(), {.x = 6, .z = 7});
}

}  // namespace scenes
