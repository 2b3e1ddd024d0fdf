/*
 * Furnishes the bathroom, with the bath and its plumbing along the east side and the basin and
 * closet on the north and west walls. The bath's helper also records the two item spots, so it
 * needs the room and the spots but no other parts.
 */
#include "art/furnishings/washing.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/rooms/upper/dressing.h"

namespace scenes {

using namespace art;
using namespace art::materials;

namespace {

void addBath(Room& room, UpperParts::Spots& spots) {
    // The half turn reverses the offset: 0.6 forward from z 3.3 comes to z 2.7, on the floor of
    // the bath. The curtain below repeats the same place and must move with it.
    spots.bathtub = room.place(clawFootBath(), {7.9f, 3.3f, 180}) * Pose{{0, bathFloor, 0.6f}};
    room.hang(bathCurtain(), {7.9f, 3.3f, 180});
    room.place(bathBoiler(room.ceilingAt(8, 6)), {8.2f, 6.65f, -135});
    // The empty place leaves these points in room coordinates: 1 southward at height 3, then
    // straight down to the floor.
    room.place(pipe({{8.5f, 3, 6.3f}, {8.5f, 3, 5.3f}, {8.5f, 0, 5.3f}}, 0.05f), {});
    room.place(firewood(3), {6.9f, 7, 180});
    room.onWall(Wall::east, 2.6f, 3.6f, wallStain(Stain::mould, {3.4f, 2.8f}));
    room.place(floorStain(Stain::blood, {2.2f, 2.6f}), {6.5f, 3});
    // The marks lie between the blood at x 6.5 and the crawl hole in the west wall.
    room.place(floorStain(Stain::dragMarks, {4, 1.3f}), {3.2f, 1.9f, -14});
    spots.bathroomStool = room.place(stool(art::Finish::white), {6.2f, 0.8f}) * Pose{{0, seatHeight, 0}};
    room.place(jug(), {6.7f, 5});
}

}  // namespace

/// 9 by 7.5, 5.3 high.
/// - North: small door x 0.9 to 3.1 (upper stairs; swings in).
/// - South: window x 4.3 to 6.7.
/// - West: crawl hole z 0.5 to 2.5 (duct).
void furnishBathroom(Room& room, HouseParts& parts) {
    room.finish({.floor = checkerTile(), .walls = crackedPlaster(), .wainscot = wallTile(), .trim = chippedPaint()});
    letMoonIn(room, Wall::south, 5.5f);
    addBath(room, parts.upper.spots);
    room.against(Wall::north, 5, pedestalBasin());
    room.onWall(Wall::north, 5, 2.9f, wallMirror({1.1f, 1.4f}, art::Finish::white));
    room.onWall(Wall::north, 6.2f, 3.5f, sconce(glow::sickly.times(0.55f)));
    room.against(Wall::west, 3.9f, waterCloset());
    room.place(bucket(), {0.5f, 4.8f});
    room.onWall(Wall::west, 1.6f, 3.7f, bareLaths({1.8f, 1.3f}));
    room.onWall(Wall::south, 2.4f, 3, wallShelf(2, Load::bottles, art::Finish::white));
    room.onWall(Wall::south, 2, 3.9f, wallStain(Stain::damp, {3, 2.4f}));
    room.place(radiator(), {3.4f, 0.3f});
    hangWebs(room);
}

}  // namespace scenes
