#include "art/furniture/lamps.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art::materials;

/// 8.5 by 7, 4.6 high. A second pressure plate at x 3.6, z 2 lets the player out again.
/// - South: sliding door x 1.91 to 5.31 (old hall).
void furnishOldVault(Room& room, HouseParts& parts) {
    room.finish({.floor = flagstone(),
                 .walls = fieldstone(),
                 .ceiling = concrete(),
                 .trim = greyWood(),
                 .accent = brick(),
                 .mouldings = Mouldings::none});
    room.hang(art::bareBulb(), {.x = 4, .z = 4});

    parts.oldWing.vaultPlate = room.at({3.6f, 2});
}

}  // namespace scenes
