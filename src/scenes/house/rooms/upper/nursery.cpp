/*
 * Dresses the nursery in two groups, the cradle with its ring of dolls and the toys along the
 * walls, and records in the upper floor's parts the poses that the wiring uses. The cradle's
 * middle, x 4, z 4.2, is the centre of the room's layout: the mobile, the light and the dolls are
 * all set around it by plain numbers, so moving it means moving them too.
 */
#include "art/furnishings/toys.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/rooms/upper/dressing.h"

namespace scenes {

using namespace art;
using namespace art::materials;

namespace {

/// The dolls have been sat in a ring, to keep watch over the empty cradle.
void addCradle(Room& room, UpperParts& upper) {
    room.place(rug(5, {4.8f, 3.6f}), {3.9f, 4, 10});
    upper.cradle = room.place(hoodedCradle(), {4, 4.2f, 60});
    // The offset is in the cradle's own frame, so this pose turns and moves with it. The
    // apparition's does not: its yaw of 55 points from x 2.3, z 5.2 to the middle of the secret
    // opening at x 7, z 8.5.
    upper.inCradle = upper.cradle * Pose{{0, cradleMattress, 0.25f}};
    upper.apparition = room.at({2.3f, 5.2f, 55});
    // The beam comes from the window's side and is aimed at the cradle: position plus the
    // direction before normalising gives x 4, y 0.9, z 4.2. Work the direction out again if either
    // end moves.
    room.light({.position = {3.5f, 4.2f, 0.6f},
                .color = {5, 8, 14},
                .direction = glm::normalize(Vec3(0.5f, -3.3f, 3.6f)),
                .coneDegrees = 42});
    room.hang(fishMobile(), {4, 4.2f});
    // The three dolls sit 2 to 2.2 from the cradle's middle, each yaw turning its doll towards it.
    room.place(chinaDoll(rgb(0xb87878)), {6, 3.6f, -75, 0.02f});
    room.place(chinaDoll(rgb(0xd8d0b8)), {5, 2.3f, -35});
    room.place(chinaDoll(rgb(0x708868)), {3.9f, 6.2f, 175});
    room.place(candle(glow::flame.times(0.6f), 0.2f), {6.3f, 2.9f});
    room.place(rockingChair(art::Finish::white), {1.2f, 1.4f, 40});
}

void addToys(Room& room, UpperParts::Spots& spots) {
    room.place(dappledRockingHorse(), {7.3f, 1.7f, -55});
    room.against(Wall::east, 4.4f, bench(2.2f, art::Finish::blue).with(dollsHouse(), {0, seatHeight, 0}));
    room.place(buildingBlocks(), {7.9f, 5.6f});
    room.against(Wall::west, 7, trunk(art::Finish::blue));
    // This table is 0.9 high, so what stands on it uses 0.9 and not tableTop. The spot below lies
    // between the cup and the candle.
    const Prop teaTable = table({.top = {1.8f, 1.1f}, .height = 0.9f, .finish = art::Finish::white})
                              .with(cup(), {0.6f, 0.9f, 0.1f})
                              .with(candle(glow::flame.times(0.3f)), {-0.65f, 0.9f, -0.2f});
    spots.nurseryTable = room.against(Wall::west, 3.4f, teaTable) * Pose{{0, 0.9f, 0.1f}};
    spots.nurseryFloor = room.spot({5, 0, 6.3f});
    room.onWall(Wall::south, 7.3f, 3.1f,
                wallShelf(2.8f, Load::nothing, art::Finish::white)
                    .with(chinaDoll(rgb(0x484048)), {-0.8f, 0, 0.25f})
                    .with(chinaDoll(rgb(0xc0a060)), {0.1f, 0, 0.25f})
                    .with(bookStack(3), {0.9f, 0, 0.28f}));
}

}  // namespace

/// 10 by 8.5, 5.3 high. The cradle stands in the moonlight, with room beside it for the apparition. The book wall
/// slides along the north wall to x 3.
/// - North: secret opening x 5.8 to 8.2 (bedroom 2).
/// - South: window x 2.3 to 4.7.
void furnishNursery(Room& room, HouseParts& parts) {
    room.finish({.floor = wornBoards(), .walls = nurseryPaper(), .wainscot = beadboard(), .trim = chippedPaint()});
    letMoonIn(room, Wall::south, 3.5f);
    room.onWall(Wall::south, 3.5f, 4.85f, curtains({.width = 3.6f, .drawn = 0.35f, .lace = true}));
    addCradle(room, parts.upper);
    addToys(room, parts.upper.spots);
    room.onWall(Wall::west, 3.4f, 3.1f, framedPicture(childsDrawing, 1.4f, false));
    room.onWall(Wall::west, 6, 3.6f, wallStain(Stain::damp, {3.4f, 3}));
    room.onWall(Wall::east, 6.6f, 1.2f, wallStain(Stain::handprints, {1.4f, 1.4f}));
    room.onWall(Wall::east, 2.2f, 5, saggingPaper(nurseryPaper(), 1.5f));
    room.onWall(Wall::east, 6.4f, 3.4f, framedPicture(paleGirl, 1.3f));
    room.onWall(Wall::north, 1.5f, 3.4f, bareLaths({1.6f, 1.5f}));
    hangWebs(room);
    room.view("toys", {1.5f, 2.5f, 7}, {7, 1.6f, 2.5f});
}

}  // namespace scenes
