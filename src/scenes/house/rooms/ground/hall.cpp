#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 14 by 17.5, 5.3 high. Waypoint 1 is at x 5.5, z 9.5. The stairs fill x 10.5 to 14, z 3.5 to 12.5, and start at their
/// north end; the way down to the cellar is under their south end. The exit door's locks take the north wall from x 1.5
/// to 9.5. Glass cabinets, candlesticks and a clock belong here.
/// - North: exit door x 4 to 7; window x 10.1 to 12.5.
/// - East: door z 14.3 to 16.7 (study).
/// - South: door x 5.8 to 8.2 (dining room).
/// - West: arch z 4.7 to 8.3 (parlour).
/// - Hole in the ceiling: x 8.5 to 14, z 3.5 to 12.5.
/// - Hole in the floor: x 10.5 to 14, z 3.5 to 11.
void furnishHall(Room& room, HouseParts& /*parts*/) {
    room.finish(
        {.floor = checkerTile(), .walls = stripedPaper(), .ceiling = crackedPlaster(), .wainscot = panelling()});
    room.hang(art::bareBulb(), {.x = 5, .z = 9});
}

}  // namespace scenes
