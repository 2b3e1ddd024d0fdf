/*
 * Furnishes the parlour around its fireplace, television and piano, and records poses for the
 * things that are added elsewhere. Small objects are joined to a piece of furniture before it is
 * placed, so their offsets are in its own frame and the whole group moves together. Places for
 * items on the table and piano come from the pose that placing returns, while the wall and floor
 * poses are plain room coordinates.
 */
#include "art/furnishings/belongings.h"
#include "art/furnishings/front_rooms.h"
#include "art/furnishings/neglect.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {
namespace {

using namespace art;
using namespace art::materials;

void furnishFireside(Room& room, GroundParts& ground) {
    // The chimney's size follows the ceiling height near the west wall. The clock, candlestick and
    // vase share height 2.3, the mantel's top, so they must change together if the mantel does.
    room.onWall(Wall::west, 6.6f, 0,
                parlourFireplace(room.ceilingAt(1, 6.6f))
                    .with(mantelClock(), {0, 2.3f, 1.02f})
                    .with(candlestick(glow::flame.times(0.4f)), {1.35f, 2.3f, 1.08f})
                    .with(vase(), {-1.3f, 2.3f, 1.05f})
                    .with(framedPicture(widow, 1.9f), {0, 3.95f, 0.81f}));
    room.against(Wall::west, 3.9f, firewood(4));
    room.place(rug(4, {6.4f, 4.6f}), {4.8f, 7.4f, 86});
    room.place(sofa(rgb(0x56624c)), {7.2f, 8.3f, -97});
    room.place(armchair(rgb(0x6c5a3c)), {4.3f, 4.3f, -35});
    // The height 0.85 is repeated for the pot, the cup and the spot below; a new table height has
    // to be carried to all of them.
    const Prop coffeeTable = table({.top = {2, 1.1f}, .height = 0.85f, .finish = art::Finish::walnut})
                                 .with(coffeePot(), {0.65f, 0.85f, -0.15f})
                                 .with(cup(), {0.3f, 0.85f, 0.25f});
    // Left of the table's middle, since the pot and cup stand on the right.
    ground.spots.parlourTable = room.place(coffeeTable, {5.2f, 8, 84}) * Pose{{-0.45f, 0.85f, 0}};
}

/// Her chair is drawn up close to a set that has shown nothing for years.
void furnishTelevisionCorner(Room& room) {
    room.place(television(), {1.3f, 12.2f, 132});
    room.place(rockingChair(), {3.6f, 10.9f, -58});
    room.place(rag(0.9f), {2.6f, 10.1f});
    room.place(newspaperBundle(), {0.7f, 10.1f, 15});
    room.onWall(Wall::west, 10.4f, 3.3f, framedPicture(sampler, 1.1f, false));
    room.onWall(Wall::north, 1.5f, 3.9f, wallStain(Stain::damp, {2.6f, 2.4f}));
    // Centred on the window at x 6.5 and 4 wide, so it reaches 0.8 past the opening on each side.
    room.onWall(Wall::north, 6.5f, 4.85f, curtains({.width = 4, .drop = 4.6f, .cloth = rgb(0x6c5c38), .drawn = 0.45f}));
    room.place(roundTable({.radius = 0.5f}).with(deadPlant(), {0, 1.25f, 0}), {6.6f, 12.6f});
}

}  // namespace

/// 13 by 13.5, 5.3 high. Waypoint 2 is at x 8, z 4.5. Glass cabinets and the painting's empty frame belong here.
/// - North: window x 5.3 to 7.7.
/// - East: arch z 0.7 to 4.3 (hall).
/// - South: doorway x 9.8 to 12.2 (kitchen); crawl hole x 1 to 3 (pantry).
void furnishParlour(Room& room, HouseParts& parts) {
    GroundParts& ground = parts.ground;
    room.finish({.floor = tinted(parquet(), rgb(0xb8b4b8)),
                 .walls = damaskPaper(),
                 .ceiling = tinted(crackedPlaster(), rgb(0xb8b8bc))});
    furnishFireside(room, ground);
    furnishTelevisionCorner(room);

    const Prop piano = uprightPiano()
                           .with(candelabrum(glow::flame.times(0.5f)), {0.8f, 2.15f, -0.05f})
                           .with(bookStack(2), {0, 2.15f, -0.2f});
    // The candelabrum is at 0.8 and the books at 0, which leaves the left end of the lid for the
    // item.
    ground.spots.parlourPiano = room.against(Wall::south, 6.6f, piano) * Pose{{-0.8f, 2.15f, -0.12f}};
    room.place(stool(art::Finish::walnut).passable(), {6.3f, 1.6f, 20});
    room.place(papers(5, 0.7f), {4.6f, 1.4f});
    room.onWall(Wall::south, 6.4f, 3.8f, framedPicture(lake, 1.9f));
    room.onWall(Wall::south, 2, 3.3f, framedPicture(paleGirl, 1.4f));

    room.against(Wall::north, 10.6f, bookcase({.width = 2.8f, .fill = 0.9f}));
    room.place(dustSheeted(Sheeted::armchair), {11.8f, 11.2f, -115});
    // The bare wall around it runs from z 7 to 9.4. The sconces below are each 1.9 from its
    // middle, so they stay outside.
    ground.emptyFrame = room.poseOnWall(Wall::east, 8.2f, 2.8f);
    // The test on z tells the two sconces apart: the one at 6.3 is lit, the one at 10.1 is out.
    for (const float z : {6.3f, 10.1f})
        room.onWall(Wall::east, z, 3.4f, sconce(z < 8 ? glow::warm.times(0.6f) : glow::out));
    ground.parlourPainting = room.poseOnWall(Wall::west, 1.9f, 2.9f);
    ground.parlourSmallTable = room.at({7.3f, 5.9f});
    ground.parlourLamp = room.at({7.9f, 10.8f});

    room.hang(fringedPendant(glow::warm.times(0.16f), 1.5f, rgb(0x98785c)), {6.5f, 7});
    room.onWall(Wall::north, 6.5f, 3.1f, moonlitDust());
    // Made from the same paper as the walls, so the loose sheet matches; change both together.
    room.onWall(Wall::west, 3.7f, 4.95f, saggingPaper(damaskPaper(), 2));
    room.onWall(Wall::east, 11.9f, 3.7f, bareLaths({1.9f, 1.6f}));
    room.onWall(Wall::north, 3.3f, 2.9f, mourningWreath());
    room.place(rug(0, {4.4f, 1.8f}), {11, 2.8f, 84});
    room.hang(cobweb(2.2f), {0.1f, 13.4f, 45});
    room.hang(cobweb(1.8f), {12.9f, 13.4f, 135});
    room.view("fireside", {9.5f, 2.5f, 12}, {3, 1.9f, 4.5f});
}

}  // namespace scenes
