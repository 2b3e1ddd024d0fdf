#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 13 by 24.5, 5.3 high. Areas: x 0 to 13, z 0 to 22; x 3 to 10, z 22.5 to 24.5. Waypoint 15 is at x 2, z 8. The car
/// faces north and runs in the lane x 3.5 to 9.5, from z 4.5 to the port; keep a way round it on both sides. Whoever
/// takes the secret passage lands under the hole.
/// - North: port x 3 to 10; gap x 3 to 10 (driveway).
/// - East: window z 12.8 to 15.2; window z 17.8 to 20.2.
/// - South: doorway x 1 to 3.4 (cellar stairs).
/// - West: door z 12.8 to 15.2 (store; swings in).
/// - Hole in the ceiling: x 10 to 13, z 0.5 to 4.
void furnishGarage(Room& room, HouseParts& parts) {
    room.finish({.floor = concrete(),
                 .walls = sootyBrick(),
                 .ceiling = concrete(),
                 .trim = greyWood(),
                 .accent = brick(),
                 .mouldings = Mouldings::none,
                 .beams = true});
    room.hang(art::bareBulb(), {.x = 6, .z = 11});

    parts.cellar.car = room.at({6.5f, 9.5f});
    parts.cellar.port = room.at({6.5f, 22.25f, 180});
    parts.cellar.brickWall = room.at({6.5f, 25, 180});
}

}  // namespace scenes
