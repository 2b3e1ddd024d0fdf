/*
 * Furnishes the old man's bedroom through three helpers, for the bed, the writing table and the
 * storage. They share the room and write what the game needs later into `parts.upper`: the bed,
 * drawers and wardrobe leaf go under index 1, as this is the second bedroom, and the item spots go
 * by name. The south wall from x 5.8 to 8.2 must stay bare for the book wall.
 */
#include "art/furnishings/belongings.h"
#include "art/furnishings/trophies.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/rooms/upper/dressing.h"

namespace scenes {

using namespace art;
using namespace art::materials;

namespace {

/// The bed that the old man never got up from.
void addSickbed(Room& room, HouseParts& parts) {
    // The stain is raised 0.02 above the mattress, as two surfaces at one height would flicker
    // through each other.
    const Prop bed = ironBed({.made = false}).with(floorStain(Stain::blood, {1.9f, 2.4f}), {0, bedTop + 0.02f, -0.3f});
    // After the bed's own pose come two for the person: one in the bed, and one beside it at z 3.6
    // to come out to. A yaw of 0 faces north.
    parts.upper.beds[1] = {room.place(bed, {2, 1.25f, 90}), room.at({2.2f, 1.3f, 0}), room.at({2.6f, 3.6f, 0})};
    const CabinetParts bedside = fitBedsideTable(room, parts, Wall::west, 3, art::Finish::oak);
    // The candle is the base of this group, so the bottle and the cup are offset from it, and one
    // pose carries all three.
    room.put(
        candle(glow::flame.times(1.1f)).with(bottle().scaled(0.7f), {0.28f, 0, -0.2f}).with(cup(), {-0.25f, 0, 0.15f}),
        bedside.pose * Pose{{0, bedsideTop, 0}});
    parts.upper.bedsideDrawers[1] = bedside.drawers[0];
    room.onWall(Wall::south, 2.2f, 2.5f, wallStain(Stain::clawMarks, {1.8f, 1.4f}));
    room.onWall(Wall::south, 2, 4, framedPicture(shipwreck, 1.6f, false));
    room.onWall(Wall::west, 1.3f, 3.9f, wallStain(Stain::mould, {2.4f, 2.2f}));
    // The case fills the gap between the bed, which ends at x 4, and the secret opening, which
    // begins at x 5.8: 1.6 wide about x 4.85, it spans x 4.05 to 5.65.
    room.against(Wall::south, 4.85f, bookcase({.width = 1.6f}));
    room.place(invalidChair(), {3, 6.6f, 115});
    room.place(crutches(), {0.55f, 4.4f, 90});
    room.place(rug(2, {3.6f, 2}), {3.4f, 3.7f, -5});
}

void addWritingTable(Room& room, UpperParts::Spots& spots) {
    const Prop writing = table({.top = {3, 1.2f}})
                             .with(tableLamp(glow::sickly.times(0.8f), rgb(0x78906c)), {1.05f, tableTop, -0.1f})
                             .with(openBook(), {0.25f, tableTop, 0.1f}, 12)
                             .with(bookStack(4), {-1.15f, tableTop, -0.25f});
    // The spot lies between the book stack at -1.15 and the open book at 0.25, and towards the
    // front edge. The table, 3 wide about z 4.8, ends at z 6.3, short of the door at z 7.8.
    spots.bedroom2Table = room.against(Wall::east, 4.8f, writing) * Pose{{-0.6f, tableTop, 0.25f}};
    room.onWall(Wall::east, 4.8f, 2.9f, wallShelf(2.8f, Load::bottles, art::Finish::oak));
    room.onWall(Wall::east, 2, 3.2f, framedPicture(patriarch, 1.6f));
    room.onWall(Wall::east, 6.9f, 5, saggingPaper(trellisPaper(), 1.4f));
    room.place(bookStack(6), {8.5f, 2.8f, 20});
    room.place(newspaperBundle(), {8.4f, 6.9f, 80});
    room.place(papers(6, 1), {6.9f, 4.4f});
    // This takes x, height, z, whereas `room.place` takes x, z and then the yaw.
    spots.bedroom2Floor = room.spot({4.6f, 0, 7.4f});
}

void addStorage(Room& room, HouseParts& parts) {
    // The fitted wardrobe is built into the room at once; its first leaf is kept here so that it
    // can be reached later.
    parts.upper.wardrobes[1] =
        fitWardrobe(room, parts, Wall::north, 1.4f, {.finish = art::Finish::oak, .hinge = art::Hinge::right}).leaves[0];
    const CabinetParts chest = fitChest(room, parts, Wall::north, 4.2f, art::Finish::oak);
    room.put(bowl().scaled(2).with(jug(), {0.7f, 0, -0.1f}), chest.pose * Pose{{-0.3f, chestTop, 0}});
    // The two drawers are stored in the order in which the chest returns them.
    parts.upper.chestDrawers[1] = {chest.drawers[0], chest.drawers[1]};
    room.onWall(Wall::north, 4.2f, 3.3f, antlerTrophy(Quarry::deer));
    room.onWall(Wall::north, 7.4f, 3.7f, wallStain(Stain::damp, {3, 2.8f}));
    room.onWall(Wall::north, 6.6f, 3.1f, framedPicture(forestPath, 1.5f, false));
    room.place(boots(), {5.7f, 10.5f, 170});
}

}  // namespace

/// 9 by 11, 5.3 high. Waypoint 9 is at x 6, z 6. The hiding bed stands by the south wall at x 0 to 4: one comes out
/// from it facing north. The book wall fills the secret opening, and slides into the nursery.
/// - East: door z 7.8 to 10.2 (corridor; swings in).
/// - South: secret opening x 5.8 to 8.2 (nursery).
/// - West: window z 5.3 to 7.7.
void furnishBedroom2(Room& room, HouseParts& parts) {
    room.finish({.floor = darkBoards(), .walls = trellisPaper(), .trim = chippedPaint()});
    room.hang(pendantLamp(glow::out), {4.5f, 5.5f});
    letMoonIn(room, Wall::west, 6.5f);
    room.onWall(Wall::west, 6.5f, 4.85f, curtains({.width = 3.6f, .cloth = rgb(0x485060), .drawn = 0.35f}));
    addSickbed(room, parts);
    addWritingTable(room, parts.upper.spots);
    addStorage(room, parts);
    hangWebs(room);
    room.view("desk", {4, 2.5f, 9}, {6.5f, 2, 2.5f});
}

}  // namespace scenes
