/*
 * Furnishes the cellar staircase and hands back one item spot, on top of the crate. Loose things
 * crowd into the strip west of the stairs, and the walls carry lamps and stains. It also sets two
 * views of that strip.
 */
#include "art/furnishings/carpentry.h"
#include "art/furnishings/provisions.h"
#include "art/furnishings/seepage.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art;
using namespace art::materials;

/// 13 by 7.5, 5.3 high. The stairs fill all of it east of x 4.5.
/// - North: doorway x 1 to 3.4 (garage).
/// - West: doorway z 2.8 to 5.2 (workshop).
void furnishCellarStairs(Room& room, HouseParts& parts) {
    room.finish({.floor = flagstone(),
                 .walls = limewash(),
                 .ceiling = concrete(),
                 .trim = greyWood(),
                 .accent = brick(),
                 .mouldings = Mouldings::none});
    room.onWall(Wall::west, 1.9f, 3.7f, cagedLamp(glow::sickly.times(0.9f)));
    room.onWall(Wall::east, 3.75f, 5, cagedLamp(glow::amber.times(0.6f)));
    // The offset of 1 lifts the spot from the crate's foot to its top, so it depends on the
    // default crate size.
    parts.cellar.spots.stairsCrate = room.place(crate(), {0.85f, 0.7f, 4}) * Pose{{0, 1, 0}};
    room.place(crock(), {0.5f, 1.8f});
    // Placed by coordinates, with its own height of 3, because it hangs at the side of the stairs,
    // just short of x 4.5, and not on one of the room's four walls.
    room.place(coatHooks(4, 2), {4.44f, 5.8f, -90, 3});
    room.place(boots(), {4.1f, 6.6f, -80});
    room.view("foot", {4.2f, 2.5f, 4.2f}, {0.5f, 2, 0.8f});
    room.view("2", {1.1f, 2.5f, 1}, {4.2f, 1.4f, 6.8f});  // the usual one stands nose to the coats
    room.place(broom(), {0.52f, 6.3f, 90});
    room.place(bucket(), {0.5f, 6.9f});
    room.onWall(Wall::south, 2.8f, 2.8f, fuseBoard(2.5f));
    room.onWall(Wall::north, 4.2f, 3.6f, wallStain(Stain::damp, {1.4f, 3.2f}));
    room.onWall(Wall::south, 1.4f, 1.4f, wallStain(Stain::mould, {2.6f, 2.6f}));
    room.onWall(Wall::west, 6.3f, 2.4f, wallStain(Stain::handprints, {1.5f, 1.5f}));
    room.place(floorStain(Stain::dragMarks, {4, 1.4f}), {2.2f, 4, 20});
    // The points are room coordinates, hence the empty place. The pipe climbs at z 5.6, past the
    // west doorway's edge at 5.2, then runs south at 4.8, half a unit below the ceiling.
    room.place(pipe({{0.2f, 0, 5.6f}, {0.2f, 4.8f, 5.6f}, {0.2f, 4.8f, 0}}), {});
    room.hang(hangingCobweb({2, 1.2f}), {0.7f, 0.7f, 45});
}

}  // namespace scenes
