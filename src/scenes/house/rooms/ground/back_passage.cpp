/*
 * Furnishes an L-shaped passage: a long arm with a bench and outdoor gear, and a laundry at the
 * east end that a helper fills. The shell is finished first, then the laundry, then the arm. The
 * folding table and the bench are each built as one prop with their loads attached, and each hands
 * back an item spot measured from the pose it gets against its wall.
 */
#include "art/furnishings/farm_kitchen.h"
#include "art/furnishings/neglect.h"
#include "art/furnishings/washing.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {
namespace {

using namespace art;
using namespace art::materials;

// Takes only the ground floor's parts, because the laundry table's spot is the one thing it hands
// back.
void furnishLaundry(Room& room, GroundParts& ground) {
    room.against(Wall::east, 1.5f, ironMangle());
    const Prop folding = table({.top = {2.2f, 0.9f}, .finish = art::Finish::weathered, .turnedLegs = false})
                             .with(foldedLinen(4), {0.65f, 1.25f, 0})
                             .with(bucket(), {-0.4f, 0, 0});
    // The spot lies at the linen's height of 1.25 but at x -0.4, above the bucket on the floor and
    // clear of the linen at 0.65. The height is a literal in both places, so a table of another
    // height needs both changed.
    ground.spots.laundryTable = room.against(Wall::south, 16.2f, folding) * Pose{{-0.4f, 1.25f, 0}};
    room.onWall(Wall::south, 16.2f, 3, wallShelf(2.2f, Load::bottles));
    // Turned 90 degrees, the sheets hang along z, across the passage, which spans z 0 to 4 here.
    // The basket beside them is passable so that it does not block the way through.
    room.place(dryingSheets(4, 2, 1.3f), {14.2f, 2, 90, 4.5f});
    room.place(washBasket().passable(), {14.3f, 0.7f});
    room.onWall(Wall::south, 12, 3.2f, bareLaths({2.4f, 1.6f}));
    room.place(rag(1.1f), {17.4f, 2.2f});
    room.place(floorStain(Stain::waterRing, {2.6f, 2.2f}), {16.6f, 2.4f});
    room.onWall(Wall::east, 4.9f, 3.3f, coatHooks(4, 2));
    room.hang(bareBulb(Glow{rgb(0xe8f0c8), 0.33f}, 1.4f), {16.3f, 2.8f});
}

}  // namespace

/// 19 by 7.5, 5.3 high. Areas: x 0 to 19, z 0 to 4; x 14.5 to 19, z 4 to 7.5. The player climbs through the window:
/// keep 3 clear before it.
/// - North: doorway x 10.8 to 13.2 (dining room); doorway x 15.5 to 17.9 (ground stairs).
/// - South: back door x 1.3 to 3.7 (yard); window x 6.8 to 9.2 (yard).
/// - West: doorway z 0.8 to 3.2 (kitchen).
void furnishBackPassage(Room& room, HouseParts& parts) {
    room.finish({.floor = flagstone(),
                 .walls = tinted(limewash(), rgb(0xb8bcc0)),
                 .ceiling = tinted(ceilingBoards(), rgb(0xa0a4a8)),
                 .wainscot = beadboard(),
                 .trim = chippedPaint(),
                 .mouldings = Mouldings::skirting,
                 .beams = true});
    furnishLaundry(room, parts.ground);

    // The lantern at 0.9 and the boots on the floor leave the seat free at -0.4, where the item
    // spot is. Loads added to the seat must avoid that point.
    const Prop seat = bench(2.6f, art::Finish::weathered)
                          .with(lantern(glow::flame.times(0.7f)), {0.9f, seatHeight, 0})
                          .with(boots(), {-0.4f, 0, 0.1f});
    parts.ground.spots.backPassageBench = room.against(Wall::north, 4.4f, seat) * Pose{{-0.4f, seatHeight, 0}};
    room.onWall(Wall::north, 4.6f, 3.4f, coatHooks(5, 3));
    room.onWall(Wall::north, 8, 3.8f, cagedLamp(glow::cold.times(0.35f)));
    // The skis at x 9.7 and the broom at x 6 stand on either side of the window's x 6.8 to 9.2,
    // leaving the landing space before it open.
    room.place(woodenSkis(), {9.7f, 3.55f, 180});
    room.place(milkChurn(), {5.2f, 0.45f});
    room.place(broom(), {6, 0.55f});
    room.place(rug(2, {2.4f, 1.4f}), {2.5f, 1, 4});
    // The points are relative to the place, whose z of 3.8 is added to each: the run stays 0.2 off
    // the north wall at z 4. It ends at x 14.3, just before the passage widens at 14.5.
    room.place(pipe({{0.2f, 0, 0}, {0.2f, 4.6f, 0}, {14.3f, 4.6f, 0}}), {0, 3.8f});
    room.onWall(Wall::north, 8.6f, 3.3f, wallStain(Stain::damp, {2.6f, 2.6f}));
    room.onWall(Wall::south, 5.3f, 2.7f, wallStain(Stain::handprints, {1.5f, 1.5f}));
    room.hang(cobweb(1.8f), {18.9f, 0.1f, -135});
    room.view("laundry", {11, 2.5f, 2.6f}, {18, 2, 1.6f});
}

}  // namespace scenes
