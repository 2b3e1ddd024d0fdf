/*
 * Lays out the vault on a line through the tomb at x 3.6, nearly the middle of the sliding door,
 * with a stone ledge to the east. The tomb and the ledge each yield an item spot, stored directly
 * in `parts.oldWing`. The floor inside the door stays clear of furniture, because the pressure
 * plate lies there.
 */
#include "art/furnishings/carpentry.h"
#include "art/furnishings/heirlooms.h"
#include "art/furnishings/seepage.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/rooms/old_wing/light.h"

namespace scenes {

using namespace art;
using namespace art::materials;

/// 8.5 by 7, 4.6 high. A second pressure plate, from the doorway to z 1.2, lets the player out again.
/// - South: sliding door x 1.91 to 5.31 (old hall).
void furnishOldVault(Room& room, HouseParts& parts) {
    room.finish({.floor = flagstone(),
                 .walls = tinted(fieldstone(), rgb(0xb0b0b0)),
                 .ceiling = concrete(),
                 .trim = greyWood(),
                 .accent = brick(),
                 .mouldings = Mouldings::none});
    room.ambient(drownedGloom);

    // Her tomb, opened from inside.
    const Pose tomb = room.place(stoneTomb(), {3.6f, 5.6f});
    // The tomb is not turned, so its offsets add straight on: the item lies at x 4.6, z 5.7, on
    // the lid's height.
    parts.oldWing.vaultTomb = tomb * Pose{{1, tombHeight, 0.1f}};
    room.place(candleCluster(0.4f, corpseLight * 4.0f), {1, 4.6f});
    room.place(candleCluster(0.3f, corpseLight * 3.0f), {6.1f, 6.3f});
    room.onWall(Wall::north, 3.6f, 3, framedPicture(paleGirl, 1.5f));
    // The veils hang 1.3 to either side of the tomb's middle, from the full ceiling height of 4.6.
    for (const float x : {2.3f, 4.9f}) room.place(tatteredVeil({1, 3}), {x, 6.85f, 180, 4.6f});
    room.place(puddle({4.5f, 2}), {3.6f, 4.3f});

    // The ledge is 3.4 long about z 3.4, so it runs from z 1.7 to 5.1. Candles and vase stand 1.2
    // from its middle, which is left for the item.
    const Pose top = room.against(Wall::east, 3.4f, stoneLedge(3.4f)) * Pose{{0, ledgeHeight, 0}};
    room.put(candleCluster(0.2f, corpseLight * 3.0f), top * Pose{{-1.2f, 0, 0}});
    room.put(vase().with(reeds(0.1f, 1.3f)), top * Pose{{1.2f, 0, -0.1f}});
    parts.oldWing.vaultLedge = top * Pose{{0, 0, 0.1f}};
    room.place(graveCross(2.9f), {0.52f, 2.8f, 90});
    room.place(graveCross(1.9f), {0.52f, 1.4f, 90});
    room.place(coffinLid(2.2f, art::Finish::white), {7, 0.52f});
    room.place(scatteredBones(0.8f), {7.4f, 6});
    room.onWall(Wall::east, 3.4f, 4.6f, wallRoots(3.5f, 2.8f));
    room.hang(hangingRoots(0.8f, 1.5f), {1.2f, 5.8f});
}

}  // namespace scenes
