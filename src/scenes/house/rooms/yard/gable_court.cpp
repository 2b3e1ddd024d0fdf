#include "art/furnishings/farmyard.h"
#include "art/furnishings/seepage.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art;
using namespace art::materials;

/// 9 by 14, under the sky. Seen from the broken gable, and reached only by the fatal fall.
/// - East: gap z 5.2 to 8.8 (lumber loft).
void furnishGableCourt(Room& room, HouseParts& /*parts*/) {
    room.finish({.floor = deadGrass(), .walls = fieldstone(), .accent = redSiding()});
    room.ambient({0.06f, 0.08f, 0.12f});
    room.place(deadTree().scaled(1.15f).passable(), {2, 11.4f, 90});
    room.place(steppingStones({{7.6f, 0, 5.4f}, {6, 0, 7.4f}, {7.6f, 0, 9}}), {});
    room.place(floorStain(Stain::blood, {3.6f, 3.6f}), {5.8f, 7, 0, 0.08f});
    room.place(rubble(2.2f, 16), {7, 7});
    room.place(handCart().passable(), {3, 2.6f, 60});
    room.place(weeds({8, 13}, 36), {4.5f, 7});
    // Nobody mows it: the grass grows thick along the walls and thin where water stands, and the earth shows where
    // they fell.
    room.place(groundPatch(earth(), {3.6f, 2.8f}, 2), {6, 7.2f, 20});
    room.place(groundPatch(tinted(deadGrass(), rgb(0x9aa880)), {3, 6}, 3), {1.5f, 5.5f});
    room.place(groundPatch(tinted(earth(), rgb(0xe0d4c0)), {3.4f, 2.6f}), {3.2f, 11, -15});
    room.place(puddle({2, 1.3f}), {3.2f, 8.6f, 30});
    room.place(weeds({1.2f, 13}, 30), {0.6f, 7});
    room.place(weeds({8, 1.2f}, 20), {4.5f, 13.4f});
    room.place(weeds({8, 1}, 16), {4.5f, 0.6f});
    room.place(rubble(1.4f, 12), {8.2f, 11.6f});
    room.place(rubble(1, 7), {1, 1.2f});
    room.onWall(Wall::east, 3.6f, 4, cagedLamp(glow::cold.times(1.6f)));
    room.put(treeLine(26).scaled(1.3f), room.at({-4, 7, 90}), platform::Cell::Role::unshadowed);
}

}  // namespace scenes
