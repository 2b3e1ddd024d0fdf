/*
 * Furnishes the attic staircase in one pass and records where an item may lie on its crate. Floor
 * pieces stay west of x 4.5, where the stairs begin; beyond that, things hang on walls or from the
 * roof timber.
 */
#include "art/furnishings/garret.h"
#include "art/furnishings/luggage.h"
#include "art/furnishings/neglect.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art;
using namespace art::materials;

/// 13 by 7.5, under the pitched roof. The stairs fill all of it east of x 4.5.
/// - East: window z 2.85 to 4.65.
/// - West: attic door z 3 to 5.4 (landing).
void furnishAtticStairs(Room& room, HouseParts& parts) {
    room.finish({.floor = atticPlanks(),
                 .walls = tinted(limewash(), rgb(0x9ca4b0)),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .mouldings = Mouldings::none});
    const Prop box = crate({1.7f, 1.1f, 1.1f}).with(candlestick(glow::flame.times(1.2f)), {-0.55f, 1.1f, 0});
    // The crate's pose times a local offset: 1.1 up is the crate's height, and x 0.25 keeps clear
    // of the candlestick at x -0.55. Resize the crate and this must follow.
    parts.attic.spots.stairsCrate = room.against(Wall::south, 2.9f, box) * Pose{{0.25f, 1.1f, 0.1f}};
    room.place(standingCarpet(3), {0.7f, 0.6f});
    room.place(sack(), {1.4f, 0.8f});
    room.onWall(Wall::south, 3, 3.2f, framedPicture(paleGirl, 1.4f, false));
    room.onWall(Wall::north, 8, 2.8f, wallStain(Stain::mould, {4, 4}));
    room.onWall(Wall::north, 5.4f, 2.6f, framedPicture(familyPhotograph, 1.5f, false));
    room.onWall(Wall::south, 9, 2.6f, wallStain(Stain::damp, {4, 5}));
    room.onWall(Wall::north, 2.4f, 2.3f, wallStain(Stain::handprints, {1.6f, 1.6f}));
    // The noose, cobweb and bulb below share this beam's x of 8.8 and hang at 5.2 to 5.3, just
    // under its 5.4, so move all four together.
    room.place(tieBeam(7.5f), {8.8f, 3.75f, 90, 5.4f});
    // Centred at 8.75 and 8.5 long, it covers x 4.5 to 13, exactly the length of the stairs.
    room.place(tieBeam(8.5f), {8.75f, 0});
    room.place(tieBeam(8.5f), {8.75f, 7.5f});
    room.place(tieBeam(7.5f), {13, 3.75f, 90});
    room.place(noose(3.4f), {8.8f, 3.4f, 80, 5.3f});
    room.place(hangingCobweb({2.8f, 1.6f}), {8.8f, 5.9f, 90, 5.2f});
    room.place(bareBulb(glow::cold.times(0.2f), 1), {8.8f, 1.6f, 0, 5.2f});
    // 3.75 is the middle of the east window, z 2.85 to 4.65.
    room.put(moonlitDust(), room.poseOnWall(Wall::east, 3.75f, 2.9f), platform::Cell::Role::unshadowed);
}

}  // namespace scenes
