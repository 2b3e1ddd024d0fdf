#include "art/furnishings/carpentry.h"
#include "art/furnishings/farm_kitchen.h"
#include "art/furnishings/provisions.h"
#include "art/furnishings/seepage.h"
#include "art/furnishings/steam_bath.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art;
using namespace art::materials;

namespace {

void stockLarder(Room& room, CellarParts::Spots& spots) {
    const Pose rack = room.against(Wall::north, 5.25f, shelves({.width = 3.4f, .boards = 5, .bareBoard = 2}));
    spots.storeShelf = rack * Pose{{0, shelfHeight(2), 0.1f}};
    room.against(Wall::west, 14.9f, shelves({.width = 2.6f, .boards = 4, .load = Load::bottles, .fill = 0.5f}));
    room.against(Wall::west, 3.6f, potatoBin(3.4f));
    room.onWall(Wall::west, 3.6f, 2.7f, wallShelf(2.8f, Load::tins, art::Finish::weathered));
    room.place(sack(), {0.8f, 1, 40});
    room.place(crock(), {0.6f, 9.5f});
    room.place(crock().scaled(0.75f), {3.9f, 16.2f});
    room.hang(meatRail(4), {2.7f, 11.6f, 84});
    for (const float x : {6.6f, 7.1f, 7.7f}) room.hang(herbBunch(x / 4), {x, 16});
}

/// Round the chimney's foot, where she cuts up what hangs from the rail.
void furnishMiddle(Room& room, CellarParts::Spots& spots) {
    const Prop block = table({.top = {2.2f, 1.3f}, .finish = art::Finish::weathered, .turnedLegs = false});
    const Pose top = room.place(block, {5.25f, 7.25f, 178}) * Pose{{0, block.size.y, 0}};
    room.put(lantern(glow::flame.times(1.3f)), top * Pose{{0.75f, 0, 0.1f}});
    room.put(bowl().scaled(1.6f), top * Pose{{-0.8f, 0, -0.25f}});
    room.put(floorStain(Stain::blood, {1.2f, 1}), top);
    spots.storeTable = top * Pose{{-0.05f, 0, 0.2f}};
    room.place(bucket(), {5.7f, 7.2f});
    spots.storeBarrel = room.place(barrel(), {5.2f, 10.15f}) * Pose{{0, barrel().size.y, 0}};
    room.place(wallStain(Stain::tally, {1.3f, 1.3f}), {5.25f, 9.5f, 0, 2.7f});
    room.place(shovel(), {6.5f, 8.8f, 90});
    room.place(floorStain(Stain::dragMarks, {5, 1.6f}), {2.4f, 7.3f, 6});
}

void fillNookBehindStairs(Room& room) {
    room.place(tappedCask(), {12.9f, 0.95f, -90});
    room.place(tappedCask(), {12.9f, 2.6f, -88});
    room.place(woodenTub(0.7f, 1), {10, 4.2f});
    room.place(milkChurn(), {10.3f, 5.5f});
    room.place(coatHooks(4, 2), {10.74f, 5.3f, -90, 3});
    room.place(wallStain(Stain::mould, {3, 2.4f}), {10.74f, 7.6f, -90, 1.2f});
    room.place(puddle({2.4f, 1.6f}), {11.4f, 1.6f});
    room.place(bottle().moved({0, 0.08f, 0}, {90, 30, 0}), {11.2f, 2.7f});
    room.onWall(Wall::south, 8.3f, 4.6f, wallRoots(3, 2.4f));
    room.place(candle(glow::flame.times(1.4f)), {12.6f, 2.6f, 0, 1.83f});
    room.place(hangingCobweb({3.2f, 1.6f}), {10.9f, 1.75f, 90, 5.2f});
}

}  // namespace

/// 14 by 17.5, 5.3 high. Solid: x 4.5 to 6, z 8 to 9.5. Waypoint 13 is at x 7.5, z 13.5. The stairs fill x 10.5 to 14,
/// z 3.5 to 12.5, and start at their north end. The grating covers the hiding hole. The safe, the blue cable, the spare
/// plank and a coffin belong here; one comes out of the coffin facing north.
/// - North: crawl hole x 1 to 3 (hiding hole); crawl hole x 7.5 to 9.5 (coal crawl).
/// - East: door z 14.3 to 16.7 (garage).
/// - South: arch x 1.7 to 5.3 (workshop).
/// - West: gap z 6.2 to 8.8 (drain tunnel).
/// - Hole in the ceiling: x 10.5 to 14, z 3.5 to 11.
void furnishStore(Room& room, HouseParts& parts) {
    room.finish({.floor = tinted(flagstone(), rgb(0xc4c4c4)),
                 .walls = fieldstone(),
                 .ceiling = concrete(),
                 .trim = greyWood(),
                 .accent = brick(),
                 .mouldings = Mouldings::none,
                 .beams = true});
    room.hang(pendantLamp(glow::warm.times(1.1f), 1.5f), {6, 13.9f});
    room.onWall(Wall::north, 13.3f, 3.9f, cagedLamp(glow::cold.times(0.5f)));
    room.onWall(Wall::west, 11.6f, 3.9f, cagedLamp(glow::warm.times(0.35f)));
    stockLarder(room, parts.cellar.spots);
    furnishMiddle(room, parts.cellar.spots);
    fillNookBehindStairs(room);
    room.place(coalHeap({1.6f, 0.5f, 1.2f}), {10.2f, 16.9f});
    room.place(floorStain(Stain::grime, {4, 3}), {8.6f, 16});
    room.onWall(Wall::north, 8.5f, 3.2f, wallStain(Stain::soot, {2.6f, 2.4f}));
    room.onWall(Wall::north, 2, 2.9f, wallStain(Stain::clawMarks, {1.6f, 1.6f}));
    room.place(pipe({{0.3f, 0, 10}, {0.3f, 4.6f, 10}, {0.3f, 4.6f, 17.2f}, {14, 4.6f, 17.2f}}, 0.1f), {});
    room.place(hangingCobweb({2.4f, 1.3f}), {1, 16.5f, -45, 5.2f});
    room.view("larder", {9.3f, 2.5f, 15.5f}, {3, 2, 9.5f});

    parts.cellar.safe = room.poseOnWall(Wall::west, 11.6f, 0);
    parts.cellar.blueCable = room.poseOnWall(Wall::north, 11.8f, 2.3f);
    parts.cellar.grating = room.poseOnWall(Wall::north, 2, 0);
    parts.cellar.coffin = room.at({8.3f, 1.3f});
    parts.cellar.sparePlank = room.at({9.9f, 8.6f});
}

}  // namespace scenes
