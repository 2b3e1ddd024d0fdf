#include "art/furnishings/garret.h"
#include "art/furnishings/luggage.h"
#include "art/furnishings/neglect.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art;
using namespace art::materials;

/// 10 by 10, under the pitched roof. Bars run north to south at x 4.5 with their door at z 7; the cell is the part east
/// of them. The camera and alarm lamp hang inside it, the camera within reach of its first steps.
/// - North: doorway x 0.9 to 3.3 (landing).
void furnishCell(Room& room, HouseParts& parts) {
    room.finish({.floor = atticPlanks(),
                 .walls = tinted(logWall(), rgb(0xc0d4e4)),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .mouldings = Mouldings::none});
    AtticParts& attic = parts.attic;
    room.place(cellBars(10, {room.ceilingAt(4.5f, 0), room.ceilingAt(4.5f, 10)}, 7), {4.5f, 0, -90});

    const Prop desk = table({.top = {2.4f, 1.2f}, .finish = art::Finish::weathered, .turnedLegs = false})
                          .with(oilLamp(glow::flame.times(1.2f)), {0.85f, 1.25f, 0})
                          .with(openBook(), {0.15f, 1.25f, 0.1f}, 12);
    attic.spots.wardersTable = room.against(Wall::west, 3.4f, desk) * Pose{{-0.75f, 1.25f, 0.1f}};
    room.place(rockingChair(), {2.6f, 1.6f, 55});
    room.place(shoeRow(4), {0.45f, 6.4f, 90});
    room.onWall(Wall::west, 6.4f, 3.2f, coatHooks(4, 2));
    room.place(supperTray(), {4.95f, 4.2f, 70});

    room.place(mattress(), {8.9f, 2.1f, -4});
    room.place(strawLitter(1.9f), {7.8f, 3});
    room.place(rag(1.2f), {7.4f, 1.4f});
    room.place(bucket(), {5.4f, 0.7f});
    room.onWall(Wall::east, 4.6f, 1.9f, ankleChain(1.9f));
    room.onWall(Wall::east, 6.6f, 2.5f, wallStain(Stain::tally, {3, 2.2f}));
    room.onWall(Wall::north, 6.4f, 2.2f, wallStain(Stain::clawMarks, {2, 2.2f}));
    room.onWall(Wall::south, 7, 1.6f, wallStain(Stain::handprints, {2, 2}));
    room.place(floorStain(Stain::dragMarks, {4.6f, 1.6f}), {5.4f, 6.6f, 15});
    room.place(floorStain(Stain::blood, {1.8f, 1.8f}), {8.4f, 5});
    attic.spots.cellStool = room.place(crate({1.2f, 0.9f, 1}), {9.1f, 9.1f, 10}) * Pose{{0, 0.9f, 0}};
    attic.spots.cellFloor = room.spot({8.6f, 0, 6.8f});
    room.hang(pendantLamp(glow::cold.times(0.7f), 1.3f), {7.3f, 5.6f});
    room.hang(hangingCobweb({2.6f, 1.3f}), {1.6f, 2.6f});

    attic.cellDoor = room.at({4.5f, 7, 90});
    attic.cellCamera = room.poseOnWall(Wall::north, 5.9f, 4.2f);
    attic.alarmLamp = room.poseOnWall(Wall::north, 7, 4.6f);
}

}  // namespace scenes
