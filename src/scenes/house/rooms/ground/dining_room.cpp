/*
 * Furnishes the dining room around a laid table, with a glass cabinet, a sideboard and a stove
 * kept near the walls. The table is set first by a helper, which records where the plates and an
 * item go. The cabinet then gets its opening leaves through a shared fitting function and yields a
 * spot inside. The sideboard yields the last spot. Item spots on furniture are offsets from the
 * pose of the piece, so they move with it.
 */
#include "art/furnishings/front_rooms.h"
#include "art/furnishings/last_supper.h"
#include "art/furnishings/neglect.h"
#include "art/furniture/furniture.h"
#include "scenes/house/fittings/cabinets.h"
#include "scenes/house/house_scene.h"

namespace scenes {
namespace {

using namespace art;
using namespace art::materials;

/// Three guests sit at the table. The chair that is drawn out is for the next.
void layTable(Room& room, GroundParts& ground) {
    // One height serves the tableware, the plates and the item spot; it must match the height of
    // the table built below, which is not told this value.
    constexpr float top = 1.25f;
    room.place(rug(5, {7.6f, 5}), {7, 3.9f, 2});
    // The tableware is part of the table's prop and moves with it, but the rug, guests and chairs
    // have room coordinates. The table is not turned, so local x -1.3 is room x 5.7, the first
    // guest's place. Moving the table means moving them by the same amount.
    const Pose laid = room.place(table({.top = {5, 2.1f}, .finish = art::Finish::walnut, .cloth = rgb(0x98948c)})
                                     .with(pickedRoast(), {0, top, 0}, 8)
                                     .with(candelabrum(glow::flame.times(0.75f)), {-1.15f, top, 0}, 20)
                                     .with(candlestick(), {1.1f, top, 0.05f})
                                     .with(bottle(), {-2, top, -0.6f})
                                     .with(floorStain(Stain::blood, {1.1f, 0.8f}), {-1.6f, top - 0.005f, 0.55f})
                                     .with(bowl(), {-0.9f, top, 0.55f})
                                     .with(placeSetting(), {-1.3f, top, -0.68f}, 180)
                                     .with(placeSetting(), {0.2f, top, -0.72f}, 180)
                                     .with(placeSetting(), {2.05f, top, 0}, 90),
                                 {7, 3.9f});
    room.place(shroudedGuest(14), {5.7f, 2.5f, 4});
    room.place(shroudedGuest(-24), {7.25f, 2.5f, -4});
    room.place(shroudedGuest(6), {9.85f, 3.9f, -90});
    room.place(diningChair(), {5.5f, 5.2f, 178});
    // The table's north edge is at z 4.95, half of 2.1 past 3.9. This chair stands 0.65 beyond it,
    // the other one 0.25.
    room.place(diningChair(), {8.5f, 5.6f, 215});
    // Offsets must stay within 2.5 in x and 1.05 in z, half the table's 5 by 2.1, or a plate would
    // hang over the edge.
    ground.plates = {laid * Pose{{-2.3f, top, 0.1f}}, laid * Pose{{-0.4f, top, 0.85f}},
                     laid * Pose{{1.7f, top, -0.85f}}};
    ground.spots.diningTable = laid * Pose{{0.7f, top, 0.68f}};
}

}  // namespace

/// 14 by 9.5, 5.3 high. Waypoint 4 is at x 11.5, z 3.5. The two-way door swings to both sides. Leave 2 clear all round
/// the table.
/// - North: door x 5.8 to 8.2 (hall; swings in).
/// - South: doorway x 10.8 to 13.2 (back passage).
/// - West: two way door z 2.8 to 5.2 (kitchen).
void furnishDiningRoom(Room& room, HouseParts& parts) {
    room.finish({.floor = darkBoards(),
                 .walls = trellisPaper(),
                 .ceiling = tinted(ceilingBoards(), rgb(0xa8acb4)),
                 .wainscot = panelling(),
                 .mouldings = Mouldings::skirting,
                 .beams = true});
    layTable(room, parts.ground);
    // The chandelier is unlit, so the light comes from the candelabrum, the oil lamp and the
    // sconce.
    room.hang(brassChandelier(glow::out, 2).scaled(0.8f), {7, 3.9f});
    room.onWall(Wall::west, 1.5f, 3.5f, bareLaths({1.8f, 1.6f}));
    room.onWall(Wall::east, 8.3f, 5, saggingPaper(trellisPaper(), 1.7f));

    // The cabinet is kept as a value because its carcass depth is needed to set it against the
    // wall before it is fitted.
    const Cabinet cabinet = glassCabinet();
    // The spot is read from index 1 of the fitted leaves, so the list must keep two leaves, and
    // their order matters.
    parts.ground.inside.diningCabinet =
        fitCabinet(room, parts, cabinet, room.poseAgainst(Wall::north, 10.9f, cabinet.carcass.size.z),
                   {.leaves = {Opens::diningGlassLeft, Opens::diningGlassRight}})
            .leaves[1]
            .spot;
    const Prop sideboard = servingTable()
                               .with(oilLamp(glow::cold.times(0.7f)), {1.2f, 1.5f, 0.1f})
                               .with(witheredBouquet(), {-1.2f, 1.5f, 0})
                               .with(bottle(), {0.7f, 1.5f, -0.15f});
    // The spot at -0.15 lies between the bouquet at -1.2 and the bottle at 0.7, at the same
    // literal height of 1.5 as the things on top.
    parts.ground.spots.diningSideboard = room.against(Wall::east, 5.6f, sideboard) * Pose{{-0.15f, 1.5f, 0.1f}};
    room.onWall(Wall::east, 5.6f, 3.5f, framedPicture(shipwreck, 2.3f));
    room.onWall(Wall::east, 1.8f, 3.8f, wallStain(Stain::damp, {2.6f, 2.4f}));

    // The stove sits 1.15 from both the west and the north wall, since 9.5 less 8.35 is 1.15, and
    // is turned to face out of the corner.
    room.place(tiledStove(rgb(0xb8c4cc)), {1.15f, 8.35f, 135});
    room.against(Wall::north, 3.1f, firewood(3));
    room.onWall(Wall::north, 3.9f, 3.2f, framedPicture(farmInWinter, 1.6f));
    room.onWall(Wall::west, 6.3f, 3.4f, sconce(glow::cold.times(0.4f)));
    room.onWall(Wall::south, 6.6f, 3.3f, framedPicture(familyPhotograph, 2.2f, false));
    room.onWall(Wall::south, 2.9f, 3.2f, plateRail(3.4f));
    room.onWall(Wall::south, 9.2f, 3.1f, framedPicture(scratchedOutFace, 1.1f));
    room.place(diningChair(), {0.8f, 0.8f, 50});
    // The chair is tipped by 90 degrees and raised 0.42, as tipping it about its foot alone would
    // sink part of it into the floor. Being passable, it does not obstruct the corner.
    room.place(diningChair().moved({0, 0.42f, 0}, {-90, 0, 0}).passable(), {2, 0.7f, -80});
    room.hang(cobweb(2), {0.1f, 0.1f, -45});
    room.hang(cobweb(2), {13.9f, 9.4f, 135});
    room.view("guests", {5.2f, 2.5f, 7.2f}, {7.8f, 1.8f, 2.8f});
}

}  // namespace scenes
