#include "art/furnishings/toys.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/rooms/upper/dressing.h"

namespace scenes {

using namespace art;
using namespace art::materials;

/// 11 by 2.5, 2 high. Only a crouching player fits.
/// - North: crawl hole x 9 to 11 (bedroom 3).
/// - South: crawl hole x 0 to 2 (upper stairs).
void furnishCrawlSpace(Room& room, HouseParts& parts) {
    room.finish({.floor = atticPlanks(),
                 .walls = lathAndPlaster(),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .mouldings = Mouldings::none});
    // Someone hid here for a long time.
    room.place(lantern(glow::flame.times(0.4f)), {6.4f, 2.1f});
    room.place(mattress().scaled(0.6f).passable(), {4.7f, 1.9f, 87});
    room.place(chinaDoll(rgb(0x988878)), {7.9f, 0.4f, -20});
    room.place(tin().with(tin(), {0.3f, 0, 0.1f}).with(plate(), {0.8f, 0, -0.05f}), {7, 2.15f});
    room.place(candle(glow::flame.times(0.15f), 0.12f), {0.4f, 2.1f});
    room.place(papers(4, 0.5f), {3, 1.2f});
    room.place(rubble(0.5f, 6), {10.2f, 0.6f});
    room.place(pipe({{2.4f, 0, 0.15f}, {2.4f, 1.75f, 0.15f}, {11, 1.75f, 0.15f}}), {});
    room.onWall(Wall::north, 5, 1.1f, wallStain(Stain::tally, {2, 1.3f}));
    for (const float x : {3, 8}) room.hang(hangingCobweb({2.5f, 0.7f}), {x, 1.25f, 90});
    parts.upper.spots.crawlSpace = room.spot({6.2f, 0, 1.1f});
}

}  // namespace scenes
