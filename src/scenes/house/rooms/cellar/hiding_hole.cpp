/*
 * Furnishes a low den with bedding, a crate used as a table and traces of a long stay, then hands
 * back two places for items. One is derived from the crate's pose and follows it; the other is a
 * fixed point on the floor.
 */
#include "art/furnishings/seepage.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art;
using namespace art::materials;

/// 4.5 by 5, 2 high. Only a crouching player fits.
/// - South: crawl hole x 0.5 to 2.5 (store).
void furnishHidingHole(Room& room, HouseParts& parts) {
    room.finish({.floor = earth(),
                 .walls = fieldstone(),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .accent = brick(),
                 .mouldings = Mouldings::none});

    // Someone held out here for a long time.
    room.place(mattress(), {3.55f, 3.2f, 3});
    room.place(rag(1.3f), {3.5f, 2.7f, 30, 0.25f});
    // The crate is 0.6 high, and the candle and item spot repeat that number, so change all three
    // together. Turned 184 degrees, its local x runs backwards: the candle at +0.5 ends up near
    // room x 1.1.
    const Pose box = room.place(crate({1.4f, 0.6f, 1}), {1.6f, 4.35f, 184});
    room.put(candle(glow::warm), box * Pose{{0.5f, 0.6f, -0.2f}});
    for (const Place& empty : {Place{0.4f, 3.3f}, Place{0.3f, 3.7f}, Place{0.62f, 3.55f}}) room.place(tin(), empty);
    room.place(papers(5, 0.5f), {2.2f, 2.9f});
    room.place(boots(), {3.7f, 0.7f, -60});
    room.place(scatteredBones(0.5f), {0.7f, 2.2f});
    room.onWall(Wall::north, 3.2f, 1.15f, wallStain(Stain::tally, {2, 1.4f}));
    room.onWall(Wall::west, 3.2f, 1.1f, wallStain(Stain::tally, {1.8f, 1.3f}));
    room.hang(hangingRoots(0.5f, 0.8f), {3.7f, 1.5f});
    parts.cellar.spots.hidingHoleCrate = box * Pose{{-0.2f, 0.6f, 0}};
    parts.cellar.spots.hidingHoleFloor = room.spot({1.7f, 0, 2.6f});
}

}  // namespace scenes
