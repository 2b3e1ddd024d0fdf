#include "art/furnishings/farmyard.h"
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
    room.onWall(Wall::east, 3.6f, 4, cagedLamp(glow::cold.times(1.6f)));
    room.put(treeLine(26).scaled(1.3f), room.at({-4, 7, 90}), platform::Cell::Role::unshadowed);
}

}  // namespace scenes
