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
    room.hang(bareBulb(glow::warm.times(0.3f), 1.5f), {3.6f, 1.4f});
    const Pose rack = room.against(
        Wall::west, 3.6f,
        shelves({.width = 4, .boards = 5, .load = Load::linen, .bareBoard = 2, .finish = art::Finish::white}));
    parts.upper.spots.linenShelf = rack * Pose{{0, shelfHeight(2), 0.1f}};
    room.against(Wall::south, 2.7f, ironMangle());
    const Prop folding =
        table({.top = {2.4f, 1.2f}, .finish = art::Finish::pine}).with(foldedLinen(5), {0.8f, tableTop, -0.1f});
    parts.upper.spots.linenTable = room.against(Wall::south, 5.6f, folding) * Pose{{-0.4f, tableTop, 0.15f}};
    room.place(dryingSheets(7, 3, 1.5f), {3.5f, 2.6f, 0, 4.7f});
    room.place(washBasket(), {2.4f, 5.2f});
    room.place(rag(1.1f), {3, 4.1f});
    room.place(broom(), {6.45f, 2.4f, -90});
    room.onWall(Wall::south, 5.5f, 2.9f, wallShelf(2, Load::tins));
    room.onWall(Wall::north, 2.3f, 3.1f, coatHooks(3, 1));
    room.place(floorStain(Stain::blood, {1.6f, 1.6f}), {2.7f, 1.7f});
    room.onWall(Wall::east, 2.8f, 3.6f, wallStain(Stain::mould, {3, 3}));
    hangWebs(room);
}

}  // namespace scenes
