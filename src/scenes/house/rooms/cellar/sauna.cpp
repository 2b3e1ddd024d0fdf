/*
 * Furnishes the sauna around two groups: the heater with its soot and steam, and the stepped
 * benches. The poses for the heater, the steam and two item spots go back through the parts. The
 * bench and stool spots are built from the poses of their furniture, but the steam is a separate
 * room coordinate that does not follow the heater.
 */
#include "art/furnishings/seepage.h"
#include "art/furnishings/steam_bath.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art;
using namespace art::materials;

/// 9 by 8, 4.6 high. Vorma must be able to walk 4 in from the door. The heater and its steam belong here.
/// - East: sauna door z 1.8 to 4.2 (workshop).
void furnishSauna(Room& room, HouseParts& parts) {
    room.finish({.floor = flagstone(),
                 .walls = saunaBoards(),
                 .ceiling = saunaBoards(),
                 .trim = darkWood(),
                 .mouldings = Mouldings::none,
                 .beams = true});
    // The ceiling height is sampled at the heater's own x and z. Moving the heater means changing
    // both pairs here, the soot's 1.5 on the west wall and the steam spot below.
    parts.cellar.heater = room.place(saunaHeater(room.ceilingAt(1.4f, 1.5f)), {1.4f, 1.5f, 90});
    room.onWall(Wall::west, 1.5f, 3, wallStain(Stain::soot, {3, 3.2f}));
    room.against(Wall::south, 3.7f, firewood(5));
    room.onWall(Wall::south, 6.6f, 3, coatHooks(4, 0));
    for (const float x : {5.9f, 6.5f, 7.3f}) room.onWall(Wall::south, x, 3, birchWhisk());

    // At 8.8 long in a room 9 wide, the benches leave 0.1 at each end. Local z grows away from the
    // wall, so the lower bench's things use +0.6 and the upper's use negative values.
    const Pose benches = room.against(Wall::north, 4.5f, saunaBenches(8.8f));
    parts.cellar.spots.saunaBench = benches * Pose{{-1.4f, lowerBenchHeight, 0.6f}};
    room.put(woodenTub(0.36f, 0.5f), benches * Pose{{1.2f, lowerBenchHeight, 0.6f}});
    room.put(rag(1.3f), benches * Pose{{-0.2f, upperBenchHeight, -0.5f}});
    room.put(foldedLinen(), benches * Pose{{3.4f, upperBenchHeight, -0.6f}});
    room.put(lantern(glow::warm.times(0.8f)), benches * Pose{{-2.6f, upperBenchHeight, -0.3f}});
    room.onWall(Wall::north, 3, 3.4f, wallStain(Stain::handprints, {2, 1.6f}));
    room.onWall(Wall::east, 5, 2.2f, wallStain(Stain::clawMarks, {1.3f, 2}));

    room.place(woodenTub(0.85f, 1.1f), {1, 4.1f, 20});
    room.place(puddle({3, 2.2f}), {2.2f, 4});
    room.place(duckboards({4, 1.2f}), {5.4f, 4.7f, 2});
    // Stool and bucket stay at z 0.6 or less, south of the door's z 1.8 to 4.2, which keeps the
    // walk from x 9 to x 5 open.
    parts.cellar.spots.saunaStool = room.place(stool(), {5.3f, 0.6f}) * Pose{{0, seatHeight, 0}};
    room.place(bucket(), {6.2f, 0.5f});
    room.onWall(Wall::south, 4.6f, 3.5f, cagedLamp(glow::cold.times(0.45f)));

    parts.cellar.steam = room.spot({1.4f, 2, 1.5f});
}

}  // namespace scenes
