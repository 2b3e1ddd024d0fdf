#include "art/furnishings/belongings.h"
#include "art/furnishings/neglect.h"
#include "art/furnishings/trophies.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/rooms/upper/dressing.h"

namespace scenes {

using namespace art;
using namespace art::materials;

namespace {

/// The family looks down on whoever comes up the stairs.
void addPortraits(Room& room, UpperParts& upper) {
    room.onWall(Wall::east, 5, 3.1f, framedPicture(patriarch, 2.6f));
    room.onWall(Wall::east, 8, 3.1f, framedPicture(widow, 3));
    room.onWall(Wall::east, 11, 3.1f, framedPicture(paleGirl, 2.6f));
    room.onWall(Wall::east, 6.42f, 2.3f, sconce(glow::amber.times(0.35f)));
    room.onWall(Wall::east, 9.58f, 2.3f, sconce(glow::amber.times(0.35f)));
    room.onWall(Wall::south, 12.4f, 3.4f, antlerTrophy(Quarry::deer));
    room.onWall(Wall::north, 1.9f, 3.4f, framedPicture(shipwreck, 2.2f));
    room.onWall(Wall::north, 12.1f, 3.4f, framedPicture(lake, 2.2f));
    room.place(framedPicture(weddingPhotograph, 1.5f), {3.55f, 5, 90, 2.9f});
    upper.smallPaintings = {room.poseOnWall(Wall::south, 5.6f, 2.8f), room.poseOnWall(Wall::north, 4.2f, 2.8f),
                            room.poseOnWall(Wall::north, 9.8f, 2.8f)};
}

void addFurniture(Room& room, HouseParts& parts) {
    UpperParts::Spots& spots = parts.upper.spots;
    parts.upper.wardrobes[2] = fitWardrobe(room, parts, Wall::west, 1.75f, {}).leaves[0];
    const Prop console = table({.top = {2.6f, 0.9f}, .finish = art::Finish::walnut})
                             .with(candelabrum(glow::flame.times(0.7f)), {0.8f, tableTop, 0})
                             .with(deadPlant(), {-0.95f, tableTop, 0});
    spots.galleryTable = room.place(console, {7.65f, 8.5f, -90}) * Pose{{-0.1f, tableTop, 0.1f}};
    spots.galleryBench =
        room.against(Wall::north, 7, bench(2.8f, art::Finish::walnut).with(bookStack(2), {1, seatHeight, 0})) *
        Pose{{-0.3f, seatHeight, 0}};
    room.place(dustSheeted(Sheeted::armchair), {4.45f, 5.2f, 80});
    // Where the rail at the well's corner gave way it has been boarded up to a man's height: from the arch, whoever
    // comes out of the corridor cannot be seen from across the well, nor see across it, until he steps past it.
    room.place(boardedBalustrade(2), {9.3f, 3.05f, 180});
    room.place(boardedBalustrade(2.8f), {8.05f, 4.6f, -90});
    room.place(diningChair().with(rag(0.6f), {0, seatHeight, 0}), {13.35f, 13.3f, -80});
}

}  // namespace

/// 14 by 17.5, 5.3 high. Waypoint 7 is at x 6, z 14.5. The hall's stairs arrive at x 10.5 to 14, z 3.5, and their well
/// is railed. The attic's flight fills x 0 to 3.5, z 3.5 to 12.5, and starts at its north end. Creaking boards, small
/// paintings and a single wardrobe belong here. The rail is boarded up on either side of the well's south-west corner,
/// on its south stretch and on the first 2.6 of its west one.
/// - North: window x 5.8 to 8.2.
/// - East: door z 14.3 to 16.7 (bedroom 3).
/// - South: arch x 7.2 to 10.8 (corridor).
/// - West: door z 14.3 to 16.7 (bedroom 1).
/// - Hole in the ceiling: x 0 to 3.5, z 3.5 to 12.5.
/// - Hole in the floor: x 8.5 to 14, z 3.5 to 12.5.
void furnishGallery(Room& room, HouseParts& parts) {
    room.finish({.floor = darkBoards(), .walls = damaskPaper(), .wainscot = panelling()});
    letMoonIn(room, Wall::north, 7);
    room.onWall(Wall::north, 7, 4.9f, curtains({.width = 4, .drop = 4.3f, .cloth = rgb(0x4a5238), .drawn = 0.4f}));

    room.onWall(Wall::west, 13.3f, 3.6f, sconce(glow::warm.times(0.45f)));
    room.onWall(Wall::south, 4.2f, 3.7f, sconce(glow::warm.times(0.6f)));
    room.place(rug(3, {5, 3}), {7, 14.7f, 2});
    room.place(rug(2, {5.5f, 1.9f}), {5.9f, 9, 91});
    addPortraits(room, parts.upper);
    addFurniture(room, parts);
    parts.upper.creakingBoards = {room.at({6.7f, 4.6f}), room.at({2.8f, 15.2f}), room.at({11, 14.6f})};
    room.onWall(Wall::south, 2.6f, 5, saggingPaper(damaskPaper(), 1.4f));
    room.place(hangingCobweb({4.5f, 1.4f}), {11.2f, 12.4f, 0, 5.25f});
    hangWebs(room);
    room.view("portraits", {5, 2.5f, 13.5f}, {13, 2.5f, 6.5f});
    room.view("boarded-rail", {5.6f, 2.5f, 10}, {8.6f, 1.6f, 3.2f});
}

}  // namespace scenes
