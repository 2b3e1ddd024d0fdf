/*
 * Furnishes a small concrete room with a writing desk on the south side, a rack on the west and
 * stored luggage around them. The desk and the rack each yield a pose from which an item spot is
 * derived, so those spots follow the furniture. Other stacks, such as the suitcase on the trunk,
 * rest on repeated coordinates and literal heights.
 */
#include "art/furnishings/carpentry.h"
#include "art/furnishings/seepage.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art;
using namespace art::materials;

/// 8 by 7, 4.6 high. What the steel door guards lies here.
/// - North: steel door x 4.8 to 7.2 (workshop; swings in).
void furnishStrongRoom(Room& room, HouseParts& parts) {
    room.finish({.floor = flagstone(),
                 .walls = concrete(),
                 .ceiling = concrete(),
                 .trim = greyWood(),
                 .accent = brick(),
                 .mouldings = Mouldings::none});

    // Here she keeps what her guests arrived with, and writes it all down.
    const Prop desk = table({.top = {3, 1.5f}, .turnedLegs = false});
    // The desk is kept as a value so that its own height lifts this pose to the top. Changing the
    // table's height therefore carries everything put on it, and the item spot, along.
    const Pose top = room.against(Wall::south, 5.2f, desk) * Pose{{0, desk.size.y, 0}};
    room.put(openBook(), top * Pose{{-0.85f, 0, 0.2f}});
    room.put(bookStack(4), top * Pose{{1.15f, 0, -0.4f}});
    room.put(shelfLoad(Load::jars, 1.2f), top * Pose{{-0.7f, 0, -0.5f}});
    // The spot must stay bare: the jars, 1.2 long about -0.7, end near -0.1, and the book stack is
    // centred at 1.15, so 0.35 falls in the gap.
    parts.cellar.spots.strongRoomTable = top * Pose{{0.35f, 0, 0.2f}};
    room.place(stool(), {3.9f, 2.1f, 20});
    room.hang(pendantLamp({rgb(0xd8ecd0), 0.75f}, 1.1f), {4.6f, 1.9f});
    room.onWall(Wall::south, 4.3f, 2.6f, framedPicture(scratchedOutFace, 1, false));
    room.onWall(Wall::south, 5.4f, 2.9f, framedPicture(familyPhotograph, 0.9f, false));
    room.onWall(Wall::south, 6.3f, 2.4f, framedPicture(weddingPhotograph, 0.7f, false));

    // The bare board and the argument of shelfHeight must be the same number, or the item spot
    // would land on a loaded board.
    const Pose rack = room.against(Wall::west, 2.6f, shelves({.width = 3.6f, .load = Load::linen, .bareBoard = 2}));
    parts.cellar.spots.strongRoomShelf = rack * Pose{{0, shelfHeight(2), 0.1f}};
    room.place(trunk(art::Finish::blue), {0.7f, 5.7f, 92});
    room.place(suitcase(), {0.7f, 5.7f, 80, 1.12f});
    room.place(suitcase(rgb(0x90a0b0)), {2.2f, 0.6f, 70});
    room.place(suitcase(rgb(0xc08070)), {2.8f, 0.7f, 84});
    room.onWall(Wall::north, 2.9f, 3, coatHooks(5, 4));
    // Size and turn both come from x: the pair at 1.9 is scaled 1.015 and turned 179.5 degrees,
    // the one at 4.0 is scaled 0.7 and turned 190. The row stops short of the steel door's edge at
    // x 4.8.
    for (const float x : {1.9f, 2.6f, 3.3f, 4.0f}) room.place(boots().scaled(1.3f - x * 0.15f), {x, 6.5f, 170 + x * 5});
    room.place(crate(), {7.3f, 0.8f, 85});
    room.place(carton({0.9f, 0.6f, 0.8f}, true), {7.3f, 0.8f, 70, 1});
    room.place(leaningPlanks(3), {7.48f, 3.9f, -90});
    room.place(papers(7, 1), {5.6f, 2.8f});
    room.onWall(Wall::east, 3, 3, wallStain(Stain::damp, {3.5f, 3.2f}));
    room.onWall(Wall::east, 3, 2, wallStain(Stain::clawMarks, {1.5f, 1.8f}));
    // The points are room coordinates, as the empty place adds no offset. The pipe climbs to 4.2,
    // under the 4.6 ceiling, then runs south and west above the pictures.
    room.place(pipe({{7.8f, 0, 2}, {7.8f, 4.2f, 2}, {7.8f, 4.2f, 0.2f}, {0, 4.2f, 0.2f}}), {});
    room.hang(hangingCobweb({2.2f, 1.3f}), {0.8f, 0.8f, 45});
}

}  // namespace scenes
