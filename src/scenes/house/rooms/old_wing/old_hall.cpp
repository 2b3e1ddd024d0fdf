#include "art/furnishings/heirlooms.h"
#include "art/furnishings/seepage.h"
#include "art/furnishings/steam_bath.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/rooms/old_wing/light.h"

namespace scenes {

using namespace art;
using namespace art::materials;

namespace {

/// The boat that came back without her, drawn up between the two ways in.
void beachBoat(Room& room) {
    room.place(wreckedBoat(), {8.6f, 1.3f, 92});
    room.onWall(Wall::south, 8.6f, 4.4f, fishingNet({5.5f, 2.8f}));
    room.place(candleCluster(0.3f, corpseLight * 3.0f), {9.2f, 1.3f, 0, 0.76f});
    room.place(reeds(0.7f), {5.3f, 0.7f});
    room.place(reeds(0.6f), {12.2f, 0.6f});
    room.place(ropeCoil(), {12.6f, 1.3f});
    room.place(puddle({9, 4}), {7.6f, 3});
}

}  // namespace

/// 18 by 9.5, 5.3 high. Waypoint 17 is at x 7.5, z 4.5. The sliding door runs west along the north wall to x 7, and its
/// pressure plate lies before it, x 11.3 to 15, z 8.1 to 9.3. The tile puzzle goes on the east wall.
/// - North: old door x 3.9 to 6.3 (old chamber); sliding door x 11.41 to 14.81 (old vault).
/// - South: crawl hole x 14 to 16 (coal crawl); doorway x 1.3 to 3.7 (drain tunnel).
/// - West: arch z 4.2 to 7.8 (old parlour).
void furnishOldHall(Room& room, HouseParts& parts) {
    room.finish({.floor = tinted(flagstone(), rgb(0xc0c0c0)),
                 .walls = tinted(logWall(), rgb(0xc0c8e8)),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .accent = brick(),
                 .mouldings = Mouldings::none,
                 .beams = true});
    room.ambient(drownedGloom);
    room.hang(candleCrown(1.6f, corpseLight * 11.0f), {13.5f, 4.75f});
    beachBoat(room);

    const Prop board = table({.top = {3.2f, 1.4f}, .finish = art::Finish::weathered});
    const Pose top = room.against(Wall::west, 2, board.scaled(0.9f)) * Pose{{0, board.size.y * 0.9f, 0}};
    room.put(candleCluster(0.2f, corpseLight * 3.0f), top * Pose{{-1, 0, -0.2f}});
    room.put(jug(), top * Pose{{1, 0, -0.3f}});
    parts.oldWing.spots.hallTable = top * Pose{{0, 0, 0.15f}};
    room.onWall(Wall::west, 2, 2.9f, framedPicture(shipwreck, 1.8f, false));

    parts.oldWing.spots.hallChest = room.place(crate({1.6f, 1, 1}), {16.9f, 8.8f, 176}) * Pose{{0, 1, 0}};
    room.place(woodenTub(0.7f, 1.2f), {17.1f, 0.9f});
    room.place(graveCross(2.8f), {2.6f, 8.98f, 180});
    room.place(graveCross(2.1f), {1.4f, 8.98f, 180});
    room.place(foxfire(), {0.7f, 8.7f});
    room.place(foxfire(0.3f), {17.6f, 2.3f});
    room.place(puddle({4, 3}), {3.6f, 7});
    room.place(puddle({3, 2.4f}), {15.8f, 3});
    for (const Place& leak : {Place{3, 5}, Place{10.5f, 7}, Place{16.5f, 8}}) room.hang(hangingRoots(0.9f, 1.8f), leak);
    room.onWall(Wall::north, 16.4f, 5.2f, wallRoots(2.5f, 3.4f));
    room.onWall(Wall::north, 9, 2.2f, wallStain(Stain::mould, {4, 4}));
    room.hang(hangingCobweb({3, 1.7f}), {6, 6.5f, 80});
    room.view("boat", {14.5f, 2.5f, 6.8f}, {7, 1.8f, 1.5f});

    parts.oldWing.tilePuzzle = room.poseOnWall(Wall::east, 4.75f, 2.4f);
}

}  // namespace scenes
