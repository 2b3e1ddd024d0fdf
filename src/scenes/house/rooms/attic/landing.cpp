#include "art/furnishings/belongings.h"
#include "art/furnishings/farm_kitchen.h"
#include "art/furnishings/garret.h"
#include "art/furnishings/luggage.h"
#include "art/furnishings/neglect.h"
#include "art/furnishings/toys.h"
#include "art/furnishings/trophies.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {
namespace {

using namespace art;
using namespace art::materials;

/// She sits by the warm chimney and listens to whoever is in the cell.
void furnishChimneyCorner(Room& room, AtticParts& attic) {
    room.place(sootDoor(), {8.25f, 10.5f, 180, 1.5f});
    room.place(rockingChair(), {10.15f, 11.8f, 170});
    room.place(rug(1, {3.4f, 2.2f}), {11, 11.6f, 20});
    const Prop stand = table({.top = {2, 1.1f}, .finish = art::Finish::weathered})
                           .with(oilLamp(glow::flame.times(1.1f)), {0.65f, 1.25f, -0.1f})
                           .with(hatBox(rgb(0x8a7a68)), {-0.3f, 0, 0});
    attic.spots.landingTable = room.against(Wall::east, 12.6f, stand) * Pose{{-0.35f, 1.25f, 0.1f}};
    room.onWall(Wall::east, 12.6f, 3.4f, antlerTrophy(Quarry::deer));
    room.against(Wall::north, 12.3f, cistern());
    room.place(floorStain(Stain::waterRing, {3, 2.4f}), {11.6f, 14.6f});
    room.place(mourningWreath(), {7, 11.6f, -90, 3.3f});
    room.place(bucket(), {6.55f, 11});
    room.place(broom(), {6.5f, 12.7f, -90});
    room.place(luggagePile(4), {10.4f, 7.65f, 4});
}

void furnishNorthEaves(Room& room, AtticParts& attic) {
    room.place(invalidChair(), {2, 25.2f, 110});
    room.place(chinaDoll(rgb(0xc8c0b0)), {2, 25.2f, 110, 0.9f});
    room.place(crutches(), {7, 23.6f, -90});
    const Prop box = crate({1.7f, 1.1f, 1.1f}).with(candle(glow::flame.times(1.5f)), {-0.6f, 1.1f, -0.2f});
    attic.spots.landingCrate = room.against(Wall::north, 6.2f, box) * Pose{{0.2f, 1.1f, 0.1f}};
    room.place(newspaperBundle(), {4.7f, 26, 15});
    room.onWall(Wall::east, 22.6f, 2.4f, wallStain(Stain::clawMarks, {1.6f, 2}));
    room.hang(hangingCobweb({3, 1.5f}), {5.6f, 22.4f});
    room.place(floorStain(Stain::dragMarks, {4.5f, 1.5f}), {5.8f, 18, -70});
}

void dressRoof(Room& room) {
    room.place(tieBeam(16), {2.8f, 12.5f, 90, 6.2f});
    room.place(tieBeam(13.5f), {5.1f, 13.75f, 90, 6.2f});
    room.place(tieBeam(10), {12, 12, 90, 6.2f});
    for (float z : {8.2f, 9.0f, 10.1f}) room.place(herbBunch(z * 0.14f), {2.8f, z, 0, 6});
    room.place(bareBulb(Glow{rgb(0xf0ecd8), 0.65f}, 1.5f), {5.1f, 9.6f, 0, 6});
    room.place(hangingCobweb({3, 1.6f}), {12, 14.6f, 90, 6});
    room.place(hangingCobweb({2.4f, 1.2f}), {2.8f, 13, 90, 6});
    room.put(roofHole({0.8f, -6.8f, 1}, -0.4f), room.poseHanging({4.1f, 17.6f}), platform::Cell::Role::unshadowed);
}

}  // namespace

/// 14 by 26.5, under the pitched roof. Areas: x 0 to 14, z 7 to 17; x 0 to 7.5, z 17 to 26.5; x 0 to 3.5, z 0 to 7.
/// Solid: x 7 to 9.5, z 10.5 to 13. Waypoint 11 is at x 4.5, z 9.5. The well of the front stairs is railed; they arrive
/// at x 0 to 3.5, z 14.5. Three planks are nailed across the cell's doorway, the special lock is on the spider's door,
/// and a tripwire crosses the way between the chimney and the north wall.
/// - East: attic door z 7.5 to 9.9 (attic stairs; swings in); door z 18.3 to 20.7 (spider loft).
/// - South: doorway x 4.9 to 7.3 (cell).
/// - West: doorway z 11.3 to 13.7 (lumber loft); doorway z 1.1 to 3.5 (lumber loft).
/// - Hole in the floor: x 0 to 3.5, z 14.5 to 23.5.
void furnishLanding(Room& room, HouseParts& parts) {
    room.finish({.floor = atticPlanks(),
                 .walls = tinted(lathAndPlaster(), rgb(0xb8c8d8)),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .mouldings = Mouldings::none});
    AtticParts& attic = parts.attic;
    furnishChimneyCorner(room, attic);
    furnishNorthEaves(room, attic);
    dressRoof(room);

    room.place(storedPaintings(widow), {1.7f, 0.45f});
    room.place(candle(glow::flame.times(1.2f)), {2.9f, 0.9f});
    room.place(standingCarpet(4), {3.95f, 7.55f});
    room.place(rubble(0.8f), {2.8f, 5.4f});
    room.onWall(Wall::west, 5.6f, 2.6f, coatHooks(4, 1).moved({0, 0.6f, 0}));
    room.onWall(Wall::south, 10.6f, 3.6f, wallStain(Stain::damp, {3.4f, 3.4f}));

    attic.tripwire = room.at({8.25f, 15, 90});
    attic.nailedPlanks = room.poseOnWall(Wall::south, 6.1f, 0);
    attic.specialLock = room.poseOnWall(Wall::east, 21.5f, 2.2f);
    attic.landingPainting = room.poseOnWall(Wall::west, 9, 2.9f);

    room.view("chimney", {2.4f, 2.5f, 8}, {11, 2.6f, 12});
    room.view("eaves", {5, 2.5f, 13.5f}, {4.4f, 2, 25});
}

}  // namespace scenes
