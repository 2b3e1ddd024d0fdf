#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 5 by 22, under a vault that springs at 4. Waypoint 16 is at x 2.5, z 12. Its floor lies 0.25 below its neighbours',
/// for the water. The hatch covers the niche, and the skull drops in the tunnel.
/// - North: doorway x 1.3 to 3.7 (old hall).
/// - East: gap z 2.7 to 5.3 (store).
/// - South: niche x 1.2 to 3.8.
/// - West: gap z 14.2 to 16.8 (crow room).
void furnishDrainTunnel(Room& room, HouseParts& parts) {
    room.finish({.floor = concrete(),
                 .walls = sootyBrick(),
                 .ceiling = brick(),
                 .trim = greyWood(),
                 .accent = fieldstone(),
                 .mouldings = Mouldings::none});
    room.hang(art::bareBulb(), {.x = 2, .z = 11});

    parts.cellar.tunnelHatch = room.poseOnWall(Wall::south, 2.5f, 0.25f);
    parts.cellar.skull = room.spot({2.5f, 4.6f, 13.2f}, 180);
}

}  // namespace scenes
