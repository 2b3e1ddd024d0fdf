/*
 * Furnishes the daughter's bedroom, where a solid block juts in from the north wall and splits
 * that side in two. Three helpers dress the bed and window side, the desk, and the music corner,
 * and fill index 2 of the bed and drawer lists in `parts.upper`. The floor before the crawl hole,
 * x 10 to 12 on the south wall, holds nothing but a flat stain, so that the way out stays open.
 */
#include "art/furnishings/belongings.h"
#include "art/furnishings/luggage.h"
#include "art/furnishings/toys.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/rooms/upper/dressing.h"

namespace scenes {

using namespace art;
using namespace art::materials;

namespace {

/// The daughter had packed, and had made a rope for the window. The boards went up after that.
void addBedAndRope(Room& room, HouseParts& parts) {
    const Prop bed = woodenBed({.blanket = rgb(0xa07838), .finish = art::Finish::white})
                         .with(chinaDoll(rgb(0x8898b8)), {0, bedTop + 0.08f, -0.6f}, 50);
    // The two poses after the bed both face west, yaw -90: the first is in the bed, the second out
    // on the floor at x 9.4, 2.3 further into the room.
    parts.upper.beds[2] = {room.place(bed, {11.75f, 6, 180}), room.at({11.7f, 6, -90}), room.at({9.4f, 6, -90})};
    const CabinetParts bedside = fitBedsideTable(room, parts, Wall::east, 8.5f, art::Finish::white);
    room.put(tableLamp(glow::warm.times(0.6f), rgb(0xd89858)), bedside.pose * Pose{{0, bedsideTop, 0}});
    parts.upper.bedsideDrawers[2] = bedside.drawers[0];
    // The points are in room coordinates, since the place is empty. The rope leaves the bed at
    // height 0.3, runs along the floor at 0.09, then climbs to 1.8 at z 10.5, the middle of the
    // window. Move the bed and the first points must follow by hand.
    room.place(knottedSheets({{10.7f, 0.3f, 7.75f},
                              {10.2f, 0.09f, 8.9f},
                              {11, 0.09f, 9.9f},
                              {12.3f, 0.09f, 10.2f},
                              {12.8f, 0.9f, 10.4f},
                              {12.85f, 1.8f, 10.5f}}),
               {});
    room.place(suitcase(), {9.9f, 9.9f, 70});
    room.place(luggagePile(2), {11.8f, 12.3f, 175});
    room.onWall(Wall::east, 6.6f, 3.7f, sunsetPoster(rgb(0x405878), rgb(0xe8d8a0)));
    room.onWall(Wall::east, 4.6f, 3.4f, framedPicture(lake, 1.3f, false));
    room.onWall(Wall::east, 2.2f, 2.6f, bareLaths({1.6f, 2}));
    room.place(floorStain(Stain::dragMarks, {3, 1.4f}), {10.9f, 1.7f, 80});
}

void addDesk(Room& room, UpperParts::Spots& spots) {
    const Prop homework = table({.top = {2.8f, 1.3f}, .finish = art::Finish::white, .turnedLegs = false})
                              .with(bookRow(1), {0.7f, tableTop, -0.4f})
                              .with(openBook(), {0.5f, tableTop, 0.2f}, -10)
                              .with(candle(glow::flame.times(0.4f)), {-1.1f, tableTop, -0.3f});
    // The spot is between the candle at -1.1 and the book at 0.5. The desk, 2.8 wide about x 9.3,
    // begins at x 7.9 and so clears the solid block, which ends at x 7.
    spots.bedroom3Desk = room.against(Wall::north, 9.3f, homework) * Pose{{-0.5f, tableTop, 0.25f}};
    // Turned by 90 the chair lies on its side, and the lift of 0.4 keeps its lower half out of the
    // floor.
    room.place(chair(art::Finish::white).moved({0, 0.4f, 0}, {0, 0, 90}), {8.2f, 10.6f, 60});
    room.onWall(Wall::north, 9.3f, 3, wallShelf(2.4f, Load::books, art::Finish::white));
    room.onWall(Wall::north, 11.8f, 5, saggingPaper(geometricPaper(), 1.9f));
    // This and the next two pieces belong to the solid block, not to a wall of the room, so they
    // are set by coordinates. The radiator and mirror face south from its front at z 9.5; the
    // poster faces west from its side at x 5, opposite the door.
    room.place(radiator(1.6f), {6, 9.25f, 180});
    room.place(wallMirror({1.1f, 1.7f}, art::Finish::white), {6, 9.5f, 180, 3});
    room.place(sunsetPoster(rgb(0x584068), rgb(0xe0a070)), {5, 11, -90, 2.9f});
    room.onWall(Wall::north, 3.7f, 2.9f, coatHooks(3, 1));
}

void addMusicCorner(Room& room, HouseParts& parts) {
    room.against(Wall::south, 2.6f, sofa(rgb(0x8a6a30)));
    room.onWall(Wall::south, 1.8f, 3.4f, sunsetPoster(rgb(0x803828), rgb(0xf0b040)));
    room.onWall(Wall::south, 3.6f, 3.6f, sunsetPoster(rgb(0x386050), rgb(0xe08050)).scaled(0.8f));
    room.place(leaningGuitar(), {4.95f, 0.5f});
    // The record player's y of 1 is the crate's height. This crate spans z 3.25 to 4.75 and the
    // next z 5.05 to 6.35, which leaves 0.3 between them.
    room.against(Wall::west, 4, crate({1.5f, 1, 1.1f}).with(recordPlayer(), {0, 1, 0}));
    // The item spot's 0.8 repeats the height of this lower crate, so alter the two together.
    parts.upper.spots.bedroom3Crate = room.against(Wall::west, 5.7f, crate({1.3f, 0.8f, 1.1f})) * Pose{{0, 0.8f, 0}};
    room.place(strewnRecords(), {2.3f, 3.4f});
    room.place(floorLamp(glow::warm.times(0.4f)), {0.75f, 7.2f});
    room.onWall(Wall::west, 4.6f, 3.3f, framedPicture(familyPhotograph, 1.4f, false));
    room.onWall(Wall::west, 8.2f, 3.6f, wallStain(Stain::damp, {2.8f, 3}));
    const CabinetParts chest = fitChest(room, parts, Wall::south, 7.2f, art::Finish::white);
    room.put(waxLamp().with(bookStack(2), {0.9f, 0, 0}), chest.pose * Pose{{-0.4f, chestTop, 0.1f}});
    parts.upper.chestDrawers[2] = {chest.drawers[0], chest.drawers[1]};
    room.onWall(Wall::south, 7.2f, 3.1f, framedPicture(paleGirl, 1.4f, false));
}

}  // namespace

/// 13 by 13, 5.3 high. Solid: x 5 to 7, z 9.5 to 13. Waypoint 10 is at x 4, z 5. The hiding bed stands by the east
/// wall: one comes out from it facing west. The door locks on the third day, so the crawl hole must stay free.
/// - East: window z 9.3 to 11.7.
/// - South: crawl hole x 10 to 12 (crawl space).
/// - West: door z 9.8 to 12.2 (gallery; swings in).
void furnishBedroom3(Room& room, HouseParts& parts) {
    room.finish({.floor = wornBoards(), .walls = geometricPaper(), .trim = chippedPaint(), .accent = limewash()});
    room.ambient({0.012f, 0.018f, 0.034f});
    room.hang(fringedPendant(glow::out), {6.5f, 5.5f});
    letMoonIn(room, Wall::east, 10.5f);
    room.place(rug(4, {6, 4.2f}), {6.3f, 5.4f, -8});
    // This table sets its own height of 1, so the things on it stand at y 1 and not at `tableTop`.
    room.place(roundTable({.radius = 0.75f, .height = 1})
                   .with(candle(glow::flame.times(0.5f), 0.3f), {-0.1f, 1, 0})
                   .with(bottle(), {0.2f, 1, -0.3f})
                   .with(cup(), {0.45f, 1, 0.2f}),
               {6.9f, 5.3f});
    addBedAndRope(room, parts);
    addDesk(room, parts.upper.spots);
    addMusicCorner(room, parts);
    hangWebs(room);
    room.view("bed", {4.5f, 2.5f, 4}, {12, 2, 8.5f});
}

}  // namespace scenes
