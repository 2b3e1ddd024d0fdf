/*
 * Furnishes the low coal passage between the old hall and the store, and hands back one item spot
 * on its floor. What stands here is kept to the sides, since the way through is only 2.5 wide.
 */
#include "art/furnishings/provisions.h"
#include "art/furnishings/seepage.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art;
using namespace art::materials;

/// 2.5 by 7.5, 2 high. Only a crouching player fits.
/// - North: crawl hole x 0.5 to 2.5 (old hall).
/// - South: crawl hole x 0 to 2 (store).
void furnishCoalCrawl(Room& room, HouseParts& parts) {
    room.finish({.floor = earth(),
                 .walls = sootyBrick(),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .accent = brick(),
                 .mouldings = Mouldings::none});
    room.place(lantern(glow::amber.times(0.6f)), {2.15f, 2.2f, 30});
    room.place(foxfire(0.25f), {0.3f, 6});
    // The three heaps are centred almost on the side walls, at x 0.15 and 2.4, which leaves the
    // middle open to crawl through.
    room.place(coalHeap({0.9f, 0.5f, 2.2f}), {0.15f, 3.6f});
    room.place(coalHeap({0.9f, 0.6f, 1.4f}), {2.4f, 0.9f});
    room.place(coalHeap({0.7f, 0.3f, 1.8f}), {2.4f, 4.6f});
    // Turned 92 degrees, the mark's length of 4 runs along the passage; unturned it would be
    // longer than the room is wide.
    room.place(floorStain(Stain::dragMarks, {4, 1.3f}), {1.3f, 4, 92});
    room.onWall(Wall::east, 3.2f, 1.1f, wallStain(Stain::handprints, {1.6f, 1.4f}));
    room.hang(hangingRoots(0.6f, 0.7f), {0.9f, 5.8f});
    room.hang(hangingCobweb({2.4f, 0.8f}), {1.25f, 4.6f, 8});
    parts.cellar.spots.coalCrawlFloor = room.spot({1.4f, 0, 3});
}

}  // namespace scenes
