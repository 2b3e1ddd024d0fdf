#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 16 by 9, 5.3 high. Waypoint 19 is at x 8, z 4.5. Only the second woman opens its doors, so nothing needed lies here.
/// - North: window x 6.8 to 9.2.
/// - South: old left door x 0.8 to 3.2 (old parlour; swings in); old door x 12.4 to 14.8 (old hall; swings in).
void furnishOldChamber(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = atticPlanks(),
                 .walls = logWall(),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .mouldings = Mouldings::none,
                 .beams = true});
    room.hang(art::bareBulb(), {.x = 8, .z = 4});
}

}  // namespace scenes
