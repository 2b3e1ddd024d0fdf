/*
 * Furnishes the room where the player wakes, with the cot by the west wall and the watcher's chair
 * and the luggage across from it. The cot's helper stores the cot and its pillow in `parts.upper`,
 * and the luggage helper stores two item spots; the other two helpers only dress the room. The
 * views at the end repeat the cot's numbers by hand, so they must be kept in step with it.
 */
#include "art/furnishings/belongings.h"
#include "art/furnishings/luggage.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/rooms/upper/dressing.h"

namespace scenes {

using namespace art;
using namespace art::materials;

namespace {

void addCotCorner(Room& room, UpperParts& upper) {
    upper.cot = room.place(cot(), {1.2f, 6, 180});
    // Worked out from the cot, so the cot must be placed first. Its half turn sends -1.1
    // northward: the pillow comes to x 1.2, z 7.1, at height 1.3.
    upper.pillow = upper.cot * Pose{{0, 1.3f, -1.1f}};
    room.onWall(Wall::west, 5.9f, 2.3f, wallStain(Stain::tally, {2.8f, 2}));
    room.onWall(Wall::west, 3.9f, 1.5f, ankleChain(1.5f));
    room.onWall(Wall::west, 7.9f, 3.2f, framedPicture(sampler, 1.1f, false));
    room.onWall(Wall::west, 3.3f, 5, saggingPaper(sprigPaper(), 1.5f));
    room.against(
        Wall::north, 1.2f,
        crate({1.3f, 1, 1}).with(candle(glow::flame.times(0.85f)), {-0.3f, 1, 0.15f}).with(cup(), {0.25f, 1, 0.1f}));
    room.place(bucket(), {2.5f, 8.9f});
    room.place(rug(1, {3.8f, 2.2f}), {3.6f, 5.9f, 84});
}

/// Someone has been sitting here, watching the cot, and has only just left.
void addVigil(Room& room) {
    // A yaw of -90 would face due west; -72 turns the chair a little north of that, towards the
    // cot at x 1.2, z 6.
    room.place(rockingChair(), {7.55f, 4.55f, -72});
    room.place(lantern(glow::flame.times(0.4f)), {6.9f, 3.5f, 20});
    room.place(supperTray(), {4.2f, 8.3f, 25});
    room.onWall(Wall::east, 6.05f, 3.55f, framedPicture(widow, 1.9f));
    room.onWall(Wall::east, 4.1f, 3.5f, mourningWreath().scaled(0.8f));
}

/// The luggage and the shoes of those who slept here before.
void addBelongings(Room& room, UpperParts::Spots& spots) {
    // The candles' y must match the top of the pile. The piles here rise 0.4 for each piece: four
    // give 1.6, and six give 2.4 for the hat box further down.
    room.against(Wall::east, 6.05f,
                 luggagePile(4)
                     .with(candle(glow::flame.times(0.5f), 0.42f), {0.35f, 1.6f, 0.2f})
                     .with(candle(glow::flame.times(0.3f), 0.2f), {0.1f, 1.6f, 0.3f})
                     .with(candle(glow::flame.times(0.35f), 0.3f), {-0.45f, 1.6f, 0.22f}));
    // The cage is added after the scaling, so its height is already the scaled one: three pieces
    // make 1.2, and 0.85 of that is 1.02.
    room.against(Wall::east, 3.45f, luggagePile(3).scaled(0.85f).with(songbirdCage(), {0, 1.02f, 0}));
    room.against(Wall::north, 4.6f, shoeRow(5));
    room.onWall(Wall::north, 4.5f, 3.1f, coatHooks(5, 3));
    room.place(hatBox(rgb(0xb08880)), {0.7f, 3.1f});
    room.place(brideDummy(), {3.9f, 2.5f, -35});
    room.against(Wall::west, 1.9f, luggagePile(6).with(hatBox(rgb(0x8898a0)), {0, 2.4f, 0}));
    room.place(standingCarpet(3), {2.2f, 0.75f});
    room.against(Wall::south, 7.1f, storedPaintings(paleGirl));
    // Two pieces make a pile 0.8 high, and the item lies on top.
    spots.boxRoomLuggage = room.against(Wall::south, 4.9f, luggagePile(2)) * Pose{{0, 0.8f, 0}};
    spots.boxRoomFloor = room.spot({5.8f, 0, 4.2f});
}

void addDecay(Room& room) {
    room.onWall(Wall::east, 7.9f, 3.9f, wallStain(Stain::damp, {3, 2.6f}));
    room.onWall(Wall::east, 8.2f, 2.2f, bareLaths({1.2f, 1.5f}));
    room.onWall(Wall::east, 1.6f, 5, saggingPaper(sprigPaper(), 1.3f));
    // The scratches are 0.9 wide about x 5.7, so they end at x 6.15, just beside the door that
    // begins at x 6.3.
    room.onWall(Wall::north, 5.7f, 1.4f, wallStain(Stain::clawMarks, {0.9f, 1.6f}));
    room.onWall(Wall::north, 1.6f, 3.8f, wallStain(Stain::mould, {3, 2.6f}));
    room.onWall(Wall::south, 7.6f, 3.7f, bareLaths({1.9f, 1.3f}));
    room.place(floorStain(Stain::dragMarks, {3.6f, 1.5f}), {6.3f, 7.6f, -42});
    room.place(papers(3, 0.5f), {7.2f, 2.1f});
    hangWebs(room);
}

}  // namespace

/// 9.5 by 9.5, 5.3 high. The player gets up beside the cot, at x 3.7, z 6. No hiding place may be within 7 of it.
/// - North: door x 6.3 to 8.7 (corridor; swings in).
/// - East: crawl hole z 0.5 to 2.5 (duct).
/// - South: window x 3.3 to 5.7.
void furnishBoxRoom(Room& room, HouseParts& parts) {
    room.finish({.floor = wornBoards(), .walls = sprigPaper(), .trim = greyWood(), .beams = true});
    room.ambient({0.012f, 0.016f, 0.028f});
    room.hang(bareBulb(glow::out, 1.6f), {5, 5});
    letMoonIn(room, Wall::south, 4.5f);
    room.onWall(Wall::south, 4.5f, 4.75f,
                curtains({.width = 3.4f, .drop = 2.9f, .drawn = 0.3f, .tied = false, .lace = true}));
    addCotCorner(room, parts.upper);
    addVigil(room);
    addBelongings(room, parts.upper.spots);
    addDecay(room);
    // Looks out from 0.2 above the pillow, at the same x and z. The next view starts from x 3.7, z
    // 6, where the player gets up.
    room.view("waking", {1.2f, 1.5f, 7.1f}, {3.5f, 2, 1});
    room.view("standing", {3.7f, 2.5f, 6}, {8.4f, 2.3f, 7.7f});
}

}  // namespace scenes
