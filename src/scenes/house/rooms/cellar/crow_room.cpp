/*
 * Furnishes the crow room and hands back the poses its puzzle needs: the cage, the item spot
 * inside it and the bowl, besides two ordinary item spots. The cage and bowl themselves are not
 * put in here; the room only keeps their places free.
 */
#include "art/furnishings/rookery.h"
#include "art/furnishings/seepage.h"
#include "art/furniture/furniture.h"
#include "art/mechanisms/crow_cage.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/rooms/atmosphere.h"

namespace scenes {

using namespace art;
using namespace art::materials;

/// 10 by 10, 4.8 high. The cage with the guarded item and the bowl stand well apart, with clear air between them.
/// - East: gap z 6.2 to 8.8 (drain tunnel).
/// - West: window z 3.8 to 6.2.
void furnishCrowRoom(Room& room, HouseParts& parts) {
    room.finish({.floor = earth(),
                 .walls = fieldstone(),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .accent = brick(),
                 .mouldings = Mouldings::none,
                 .beams = true});
    room.ambient({0.02f, 0.026f, 0.04f});
    // z 5 is the middle of the west window; the height replaces the default of 3.1.
    letMoonIn(room, Wall::west, 5, 3.8f);
    room.light({.position = {0.8f, 3.7f, 5}, .color = {1.2f, 2, 3.8f}, .radius = 0.4f});
    room.place(roostTree(4.8f), {2.4f, 8.2f});
    room.place(peckedScarecrow(), {1.5f, 1.5f, 48});
    room.against(Wall::south, 5.6f, hutches(3));
    room.place(twigNest(), {5, 0.6f, 0, 2.7f});
    // The charms keep off the straight line from cage to bowl. The nearest, at x 4.2, z 2.8, is
    // about 1.2 from it.
    for (const Place& charm : {Place{4.6f, 6.8f}, Place{4.2f, 2.8f}, Place{7.6f, 5}})
        room.hang(trinketMobile(0.65f), charm);
    for (const Place& roost : {Place{2.6f, 7.6f}, Place{3.4f, 4.4f}, Place{6.4f, 3}})
        room.place(featherLitter(2), roost);
    room.place(scatteredBones(0.9f), {1.3f, 6.9f});

    const Prop feeding = table({.top = {2.6f, 1.3f}, .finish = art::Finish::weathered, .turnedLegs = false});
    // Taking the height from the table itself means that lamp, jars and item spot all follow if
    // the table changes.
    const Pose top = room.against(Wall::north, 6.2f, feeding) * Pose{{0, feeding.size.y, 0}};
    room.put(oilLamp(glow::warm.times(0.8f)), top * Pose{{0.9f, 0, -0.1f}});
    room.put(shelfLoad(Load::jars, 1.2f), top * Pose{{-0.6f, 0, -0.45f}});
    // Local z points into the room, so the spot lies at the front edge side, ahead of the jars at
    // -0.45 and left clear by the lamp at x 0.9.
    parts.cellar.spots.crowTable = top * Pose{{-0.1f, 0, 0.2f}};
    room.onWall(Wall::north, 6.2f, 2.8f, wallStain(Stain::tally, {2.2f, 1.6f}));
    room.place(sack(), {8.3f, 9.4f, 160});
    room.place(sack().scaled(0.85f), {9.3f, 1, -50});
    parts.cellar.spots.crowCrate = room.place(crate(), {9.35f, 3.9f, 94}) * Pose{{0, 1, 0}};
    room.onWall(Wall::east, 2.6f, 3.3f, cagedLamp(glow::warm.times(0.3f)));
    room.onWall(Wall::west, 8.4f, 4.8f, wallRoots(3, 3));
    room.hang(hangingRoots(0.8f, 1.4f), {8.8f, 1.2f});

    parts.cellar.crowCage = room.at({2.6f, 5, 90});
    // The offset turns with the cage. At 90 degrees local z becomes room x and local x becomes
    // minus z, so the item lies near x 3, z 4.4, turned a further -20 degrees.
    parts.cellar.crowCageFloor =
        parts.cellar.crowCage * Pose{{0.6f, crowCage::floorHeight, 0.4f}, platform::fromEuler({0, -20, 0})};
    parts.cellar.crowBowl = room.at({7.2f, 2.6f});
}

}  // namespace scenes
