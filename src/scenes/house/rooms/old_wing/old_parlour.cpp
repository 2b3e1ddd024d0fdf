/*
 * Builds the parlour around two groups, the hearth on the north wall and the laid table on the
 * east. Each group keeps the pose its main piece was given, and the smaller things are set
 * relative to that, so a group moves as one. The caller gets back two item spots and a bare
 * stretch of wall for the wardrobe, which is not built here.
 */
#include "art/furnishings/heirlooms.h"
#include "art/furnishings/seepage.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/rooms/atmosphere.h"
#include "scenes/house/rooms/old_wing/light.h"

namespace scenes {

using namespace art;
using namespace art::materials;

/// 11 by 11, 5.3 high. Waypoint 18 is at x 6, z 6. The two-leaf wardrobe, large enough to stand in, goes against the
/// south wall.
/// - North: old left door x 3.8 to 6.2 (old chamber).
/// - East: arch z 5.7 to 9.3 (old hall).
/// - West: window z 4.3 to 6.7.
void furnishOldParlour(Room& room, HouseParts& parts) {
    room.finish({.floor = darkBoards(),
                 .walls = trellisPaper(),
                 .ceiling = greyWood(),
                 .wainscot = panelling(),
                 .mouldings = Mouldings::skirting,
                 .beams = true});
    room.ambient(drownedGloom);
    // The hearth is made to the ceiling height measured 1 in from the north wall, so it must be
    // given the ceiling at the place where it stands.
    const Pose hearth = room.against(Wall::north, 8.8f, openHearth(room.ceilingAt(8.8f, 10)));
    room.put(candleCluster(0.25f, corpseLight * 4.0f), hearth * Pose{{-0.75f, 0.5f, 0.35f}});
    room.put(shelfLoad(Load::crockery, 3, 0.5f), hearth * Pose{{0, 2.71f, 0.62f}});
    letMoonIn(room, Wall::west, 5.5f, 4.2f);
    room.hang(candleCrown(1.6f, corpseLight * 3.5f), {5.5f, 4.6f});
    room.view("hearth", {3.5f, 2.5f, 3}, {9, 2.1f, 8});
    room.place(spinningWheel(), {2, 8.6f, 140});
    parts.oldWing.spots.parlourStool = room.place(stool(), {3.2f, 7.4f}) * Pose{{0, seatHeight, 0}};
    room.place(rockingChair(art::Finish::weathered), {1.3f, 2.6f, 55});
    room.against(Wall::north, 0.9f, longCaseClock(art::Finish::blue));

    // The wedding table, laid for two.
    const Prop laid = table({.top = {2.8f, 1.6f}, .cloth = rgb(0xb0c0c8)});
    const Pose top = room.against(Wall::east, 2.9f, laid) * Pose{{0, laid.size.y, 0}};
    room.put(candleCluster(0.15f, corpseLight * 4.5f), top * Pose{{0, 0, -0.45f}});
    // One setting for either end: -1 gives x -0.95 turned by -90, and 1 gives x 0.95 turned by 90.
    // The top reaches 1.4 each way, so both lie 0.45 in from the edge.
    for (const float end : {-1.0f, 1.0f}) room.put(placeSetting().moved({end * 0.95f, 0, 0}, {0, end * 90, 0}), top);
    parts.oldWing.spots.parlourTable = top * Pose{{0, 0, 0.3f}};
    room.place(diningChair(art::Finish::walnut, rgb(0x405060)), {10.1f, 4.8f, 185});
    // This chair has fallen over. The turn of -88 tips it almost flat, and the lift of 0.4 keeps
    // it from sinking into the floor.
    room.place(diningChair(art::Finish::walnut, rgb(0x405060)).moved({0, 0.4f, 0}, {-88, 0, 0}), {9.9f, 0.8f, 80});
    room.onWall(Wall::east, 2.9f, 3.2f, framedPicture(weddingPhotograph, 1.6f));
    room.onWall(Wall::south, 2.2f, 3.1f, framedPicture(lake, 1.8f));
    room.onWall(Wall::north, 2.6f, 3.2f, wallMirror());
    // Hangs before the mirror at the same x, 0.2 out from the wall. From 4.05 it falls 2.1, to
    // 1.95, and so crosses the mirror's middle at 3.2.
    room.place(tatteredVeil({1.2f, 2.1f}), {2.6f, 10.8f, 180, 4.05f});

    room.place(art::rug(4), {5.6f, 5.2f, 14});
    room.place(puddle({4, 5}), {1.8f, 5.4f});
    room.place(reeds(0.5f), {0.6f, 4.4f});
    room.place(foxfire(0.3f), {0.6f, 0.7f});
    room.onWall(Wall::west, 7.8f, 5.2f, wallRoots(2.5f, 3.4f));
    room.onWall(Wall::west, 5.5f, 2.3f, wallStain(Stain::damp, {3.2f, 2.8f}));
    room.onWall(Wall::south, 8.6f, 3.6f, wallStain(Stain::mould, {3.4f, 3.2f}));
    room.hang(hangingRoots(0.9f, 1.7f), {2, 2});
    room.hang(hangingCobweb({2.6f, 1.6f}), {10, 1, -45});

    // Hands back a pose and places nothing. Keep the wall about x 5.5 bare: the mould to one side,
    // 3.4 wide about x 8.6, begins at x 6.9.
    parts.oldWing.wardrobe = room.poseAgainst(Wall::south, 5.5f, 1.6f);
}

}  // namespace scenes
