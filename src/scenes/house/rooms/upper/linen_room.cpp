/*
 * Dresses the linen room and hands back two places where items may lie, one on the rack and one on
 * the folding table. Both are worked out from the pose that standing the furniture returns, so
 * they follow when it is moved along its wall.
 */
#include "art/furnishings/washing.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/rooms/upper/dressing.h"

namespace scenes {

using namespace art;
using namespace art::materials;

/// 7 by 6, 5.3 high. The remote lock is on its door.
/// - North: small door x 4 to 6.2 (corridor; swings in).
void furnishLinenRoom(Room& room, HouseParts& parts) {
    room.finish(
        {.floor = wornBoards(), .walls = beadboard(), .trim = chippedPaint(), .mouldings = Mouldings::skirting});
    room.hang(pendantLamp(glow::cold.times(0.22f), 1.6f), {3.4f, 1.9f});
    // Board 2 is left bare on purpose for linenShelf below, which takes its height from
    // shelfHeight(2). Another bare board needs the same index there, or the item ends up among the
    // linen.
    const Pose rack = room.against(Wall::west, 3.6f,
                                   shelves({.width = 4,
                                            .boards = 5,
                                            .load = Load::linen,
                                            .fill = 0.95f,
                                            .bareBoard = 2,
                                            .finish = art::Finish::white}));
    parts.upper.spots.linenShelf = rack * Pose{{0, shelfHeight(2), 0.1f}};
    room.against(Wall::south, 2.7f, ironMangle());
    const Prop folding =
        table({.top = {2.4f, 1.2f}, .finish = art::Finish::pine}).with(foldedLinen(5), {0.8f, tableTop, -0.1f});
    parts.upper.spots.linenTable = room.against(Wall::south, 5.6f, folding) * Pose{{-0.4f, tableTop, 0.15f}};
    room.place(dryingSheets(6, 3, 3), {6.65f, 3, 90, 4.5f});
    room.place(dryingSheets(7, 4, 1.7f), {3.5f, 0.75f, 0, 4.7f});
    room.place(washBasket(), {2.4f, 5.2f});
    room.place(washBasket().scaled(0.8f), {6.35f, 2.2f});
    // Placed freely instead of on a wall: at x 6.53 it hangs 0.12 in front of the sheets at x
    // 6.65, so the blood shows on the cloth.
    room.place(wallStain(Stain::blood, {1.2f, 1.4f}), {6.53f, 3, -90, 3.3f});
    room.place(bucket(), {1.3f, 0.9f});
    room.place(broom(), {3.5f, 5.45f, 180});
    room.onWall(Wall::south, 5.2f, 2.3f, wallShelf(2, Load::tins));
    room.onWall(Wall::north, 2.3f, 3.1f, coatHooks(3, 1));
    room.place(floorStain(Stain::blood, {1.6f, 1.6f}), {2.7f, 1.7f});
    room.onWall(Wall::east, 2.8f, 3.6f, wallStain(Stain::mould, {3, 3}));
    hangWebs(room);
}

}  // namespace scenes
