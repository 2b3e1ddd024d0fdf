/*
 * Dresses the stairwell at two levels: the floor on its west side and the landing at the far east
 * end. What items need later goes out through parts.ground.spots, with one place on top of the
 * crate and one on the landing.
 */
#include "art/furnishings/neglect.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art;
using namespace art::materials;

/// 13 by 7.5, 5.3 high. The stairs fill all of it east of x 4.5.
/// - North: doorway x 1 to 3.4 (study).
/// - South: doorway x 1 to 3.4 (back passage).
void furnishGroundStairs(Room& room, HouseParts& parts) {
    // The stool and bucket are lifted by this, the fourth number of their placement. Without it
    // they would land at floor level, inside the stairs.
    constexpr float halfLanding = storey / 2;
    room.finish({.floor = wornBoards(), .walls = limewash(), .trim = chippedPaint(), .mouldings = Mouldings::none});
    room.onWall(Wall::west, 3.8f, 3.7f, cagedLamp(glow::warm.times(0.7f)));
    parts.ground.spots.stairsCrate = room.against(Wall::west, 3.8f, crate({1.4f, 1, 0.8f})) * Pose{{0, 1, 0}};
    room.place(newspaperBundle(), {0.5f, 5.1f, 80});
    room.place(rug(1, {5, 1.8f}), {2.4f, 3.7f, 92});
    room.onWall(Wall::west, 1.9f, 2.9f, framedPicture(sampler, 1.1f, false));
    room.onWall(Wall::west, 5.9f, 3.6f, wallStain(Stain::damp, {2.4f, 3}));
    room.onWall(Wall::south, 6, 3.7f, framedPicture(weddingPhotograph, 1.2f, false));
    room.onWall(Wall::south, 8.2f, 3.9f, wallStain(Stain::handprints, {1.6f, 1.6f}));

    room.place(stool().with(candle(glow::flame.times(1.2f)), {0, seatHeight, 0}), {12.3f, 0.7f, 0, halfLanding});
    room.place(bucket().with(rag(), {-0.3f, 0, -0.6f}), {12.4f, 6.8f, 0, halfLanding});
    // A spot takes x, height, z, while place() takes x, z, turn, height, so here the landing's
    // height comes second.
    parts.ground.spots.stairsLanding = room.spot({12.2f, halfLanding, 2});
    room.onWall(Wall::north, 6, 1.9f, bareLaths({2.4f, 1.9f}));
    room.onWall(Wall::north, 9.6f, 1, wallStain(Stain::mould, {3, 2}));

    room.onWall(Wall::south, 4.6f, 3, framedPicture(paleGirl, 0.9f, false));
    room.place(rubble(0.5f, 6), {4, 6.9f});
    room.hang(cobweb(1.6f), {0.1f, 7.4f, 45});
    room.view("flights", {0.9f, 2.5f, 5.8f}, {9, 2.6f, 2.5f});
}

}  // namespace scenes
