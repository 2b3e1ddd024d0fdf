#include "art/furnishings/belongings.h"
#include "art/furnishings/luggage.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/rooms/upper/dressing.h"

namespace scenes {

using namespace art;
using namespace art::materials;

namespace {

/// The marriage bed, with something laid out on the husband's side of it.
void addDeathbed(Room& room, HouseParts& parts) {
    const Prop bed =
        woodenBed({.width = 3, .blanket = rgb(0x54382c)}).with(shroudedShape(), {-0.5f, bedTop + 0.08f, 0});
    parts.upper.beds[0] = {room.place(bed, {1.65f, 9.5f, 180}), room.at({2.1f, 9.3f, 90}), room.at({4.4f, 8.8f, 90})};
    const CabinetParts bedside = fitBedsideTable(room, parts, Wall::north, 3.85f, art::Finish::walnut);
    room.put(candelabrum(glow::flame.times(0.55f)), bedside.pose * Pose{{0, bedsideTop, 0.2f}});
    parts.upper.bedsideDrawers[0] = bedside.drawers[0];
    room.onWall(Wall::north, 1.65f, 4.1f, mourningWreath());
    room.onWall(Wall::west, 9.3f, 3.6f, framedPicture(weddingPhotograph, 1.5f));
    parts.upper.spots.bedroom1Bench =
        room.place(bench(2.6f, art::Finish::walnut).with(foldedLinen(2), {0.8f, seatHeight, 0}), {1.7f, 7.1f}) *
        Pose{{-0.4f, seatHeight, 0}};
    room.place(shoeRow(1), {3.5f, 7.8f, 80});
    room.place(diningChair(), {6.1f, 10.2f, -110});
}

void addDressingTable(Room& room, UpperParts::Spots& spots) {
    const Prop dresser = table({.top = {3, 1.1f}, .finish = art::Finish::walnut})
                             .with(veiledMirror(), {0, tableTop, -0.35f})
                             .with(tableLamp(glow::amber.times(0.8f), rgb(0xc88880)), {-1.1f, tableTop, -0.05f})
                             .with(jar(), {-0.45f, tableTop, 0.15f})
                             .with(bottle(), {1.2f, tableTop, -0.3f});
    spots.bedroom1Dresser = room.against(Wall::east, 5.2f, dresser) * Pose{{0.6f, tableTop, 0.2f}};
    room.onWall(Wall::east, 2.4f, 3, coatHooks(3, 2));
    room.onWall(Wall::east, 7.3f, 3.4f, framedPicture(scratchedOutFace, 1.1f));
}

void addStorage(Room& room, HouseParts& parts) {
    const CabinetParts chest = fitChest(room, parts, Wall::north, 8.4f, art::Finish::walnut);
    room.put(deadPlant().with(jug(), {-0.6f, 0, 0}).with(candle(glow::out), {-1, 0, 0.2f}),
             chest.pose * Pose{{0.4f, chestTop, 0}});
    parts.upper.chestDrawers[0] = {chest.drawers[0], chest.drawers[1]};
    room.onWall(Wall::north, 8.4f, 3.1f, framedPicture(farmInWinter, 1.9f));
    const CabinetParts closet = fitWardrobe(room, parts, Wall::west, 4.2f, {});
    room.put(hatBox(rgb(0x686060)), closet.pose * Pose{{0.2f, 3.9f, 0}});
    parts.upper.wardrobes[0] = closet.leaves[0];
    room.place(tiledStove(), {1.15f, 1.15f, 45});
    room.place(firewood(3), {2.9f, 0.55f});
    room.place(lantern(glow::flame.times(0.35f)), {2.9f, 1.9f});
    // Clear of the wardrobe's open leaf, so that nobody is shut in between them.
    room.place(rockingChair(), {4, 5.6f, -30});
}

/// The loft's floor is rotten above the south end, and has been leaking for years.
void addLeak(Room& room) {
    room.place(rubble(1.6f, 14), {6.5f, 2.2f});
    room.place(floorStain(Stain::waterRing, {4, 3.6f}), {6.5f, 2.4f});
    room.place(bucket(), {8.3f, 1.3f});
    room.place(bowl().scaled(2), {5.2f, 3.3f});
    room.place(leaningPlanks(3), {9.1f, 0.55f});
    room.onWall(Wall::south, 6.5f, 3.3f, wallStain(Stain::damp, {4.6f, 3.6f}));
    room.onWall(Wall::south, 7.6f, 3.2f, bareLaths({2.2f, 2}));
    room.onWall(Wall::south, 4.6f, 5, saggingPaper(floralPaper(), 2));
    room.onWall(Wall::north, 10.9f, 5, saggingPaper(floralPaper(), 1.4f));
    hangWebs(room);
}

}  // namespace

/// 13 by 11.5, 5.3 high. Waypoint 8 is at x 9.5, z 6.5. The hiding bed stands by the west wall: one comes out from it
/// facing east. Whoever falls through the loft lands under the hole.
/// - North: window x 3.8 to 6.2.
/// - East: door z 8.3 to 10.7 (gallery; swings in).
/// - South: doorway x 10.05 to 12.45 (corridor).
/// - Hole in the ceiling: x 4.5 to 8.5, z 0.5 to 4.5.
void furnishBedroom1(Room& room, HouseParts& parts) {
    room.finish({.floor = wornBoards(), .walls = floralPaper()});
    room.ambient({0.012f, 0.018f, 0.034f});
    room.hang(fringedPendant(glow::out), {7.5f, 7.5f});
    letMoonIn(room, Wall::north, 5);
    room.onWall(Wall::north, 5.3f, 4.85f, curtains({.width = 3.2f, .drop = 2.6f, .drawn = 0.35f, .lace = true}));
    room.place(rug(3, {6, 4}), {6.8f, 7.3f, 4});
    room.place(roundTable().with(openBook(), {0, tableTop, 0.1f}, 30).with(cup(), {0.35f, tableTop, -0.3f}),
               {5.5f, 5.7f});
    addDeathbed(room, parts);
    addDressingTable(room, parts.upper.spots);
    addStorage(room, parts);
    addLeak(room);
    room.view("deathbed", {6, 2.6f, 8}, {1.5f, 2.2f, 10});
}

}  // namespace scenes
