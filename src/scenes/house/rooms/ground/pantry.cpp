/*
 * Fills the pantry with shelves, stores and hanging food under a single bulb, and hands back two
 * places for items: a bare shelf board and the top of the barrel. Both are worked out from the
 * pose that placing the furniture returns, so they move along with it.
 */
#include "art/furnishings/farm_kitchen.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art;
using namespace art::materials;

/// 8.5 by 6, 5.3 high.
/// - North: crawl hole x 1 to 3 (parlour).
/// - East: small door z 3.1 to 5.3 (kitchen; swings in).
void furnishPantry(Room& room, HouseParts& parts) {
    room.finish({.floor = wornBoards(),
                 .walls = tinted(limewash(), rgb(0xb8b8b0)),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .mouldings = Mouldings::skirting,
                 .beams = true});
    room.hang(bareBulb(glow::warm.times(0.4f), 1.9f), {4.6f, 3});

    // The board left bare and the one whose height is looked up must have the same number, here 2.
    // Change only one and items would lie among the jars.
    parts.ground.spots.pantryShelf =
        room.against(Wall::south, 5.9f,
                     shelves({.width = 4.4f, .boards = 5, .load = Load::jars, .fill = 0.95f, .bareBoard = 2})) *
        Pose{{0.5f, shelfHeight(2), 0.1f}};
    room.against(Wall::west, 1.8f, shelves({.width = 3, .boards = 5, .load = Load::bottles, .fill = 0.8f}));
    parts.ground.spots.pantryBarrel = room.place(barrel(), {4.3f, 5.3f}) * Pose{{0, 1.5f, 0}};
    room.onWall(Wall::north, 4.6f, 3.1f, wallShelf(2.6f, Load::tins));
    room.place(sack(), {2.9f, 0.7f, 40});
    room.place(sack().scaled(0.85f), {1.9f, 0.8f, 160});
    room.place(carton({1, 0.7f, 0.8f}, true), {7.8f, 2.3f, 12});
    room.place(brokenChina(), {5.6f, 1.8f});
    room.place(milkChurn(), {5.35f, 5.5f});
    // Tipped by 90 degrees to lie on its side, and raised 0.13 so that it does not sink into the
    // floor.
    room.place(jar().moved({0, 0.13f, 0}, {90, 0, 0}), {4.4f, 1.7f, 60});
    room.place(floorStain(Stain::grime, {2.4f, 2}), {4.1f, 2});

    room.hang(curedHam(2.1f), {2.9f, 2.2f});
    room.hang(curedHam(1.8f), {2, 3.1f});
    room.hang(curedHam(2.2f), {3.4f, 5});
    // Dividing x by 4 sets the bunches in a slightly slanting row: z is about 1.48, 1.65 and 1.8.
    for (const float x : {5.9f, 6.6f, 7.2f}) room.hang(herbBunch(1.6f), {x, x / 4});
    room.onWall(Wall::north, 2, 3, wallStain(Stain::mould, {2.8f, 2}));
    room.onWall(Wall::west, 4.8f, 1.4f, wallStain(Stain::handprints, {1.6f, 1.6f}));
    room.hang(cobweb(1.8f), {0.1f, 5.9f, 45});
}

}  // namespace scenes
