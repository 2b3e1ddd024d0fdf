#include "art/furnishings/belongings.h"
#include "art/furnishings/trophies.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/rooms/upper/dressing.h"

namespace scenes {

using namespace art;
using namespace art::materials;

namespace {

void addLongArm(Room& room, UpperParts::Spots& spots) {
    room.place(rug(0, {7.5f, 1.9f}), {7, 2, 1});
    room.place(rug(0, {5.5f, 1.9f}), {14.3f, 2.05f, -2});
    const Prop console = table({.top = {2.4f, 0.8f}, .finish = art::Finish::walnut})
                             .with(oilLamp(glow::flame.times(0.6f)), {0.8f, tableTop, 0.05f})
                             .with(vase(), {-0.9f, tableTop, -0.1f});
    spots.corridorTable = room.against(Wall::south, 12.6f, console) * Pose{{-0.1f, tableTop, 0.05f}};
    room.onWall(Wall::south, 12.6f, 3.2f, wallMirror({1.3f, 1.7f}));
    spots.corridorChair = room.against(Wall::south, 1, chair(art::Finish::walnut)) * Pose{{0, seatHeight, 0.05f}};
    room.onWall(Wall::west, 2, 3.3f, framedPicture(scratchedOutFace, 2));
    room.onWall(Wall::south, 2.6f, 3.6f, sconce(glow::amber.times(0.5f)));
    room.onWall(Wall::south, 5.2f, 3.2f, framedPicture(forestPath, 1.6f));
    room.onWall(Wall::north, 8.5f, 3.4f, antlerTrophy(Quarry::deer));
    room.onWall(Wall::north, 5.6f, 3.3f, bareLaths({1.9f, 1.5f}));
    room.place(rubble(0.5f, 6), {5.6f, 3.5f});
    room.onWall(Wall::north, 10.3f, 5, saggingPaper(stripedPaper(), 1.4f));
    room.onWall(Wall::north, 16.4f, 3.2f, framedPicture(familyPhotograph, 1.3f, false));
    room.place(hangingCobweb({4, 1.2f}), {10.6f, 2, 90, 5.25f});
}

void addNorthArm(Room& room) {
    room.place(rug(1, {4.6f, 1.8f}), {1.75f, 6.6f, 88});
    room.onWall(Wall::east, 7.6f, 3.7f, sconce(glow::cold.times(0.22f)));
    room.onWall(Wall::east, 5.6f, 3.2f, framedPicture(sampler, 1.1f, false));
    room.onWall(Wall::west, 5, 3.6f, wallStain(Stain::damp, {2.6f, 3}));
    room.hang(ceilingWeb(), {0, 0});
}

}  // namespace

/// 18 by 10, 5.3 high. Areas: x 0 to 18, z 0 to 4; x 0 to 3.5, z 4 to 10. She runs through here: nothing deeper than 1,
/// and nothing in the north arm.
/// - North: arch x 11.2 to 14.8 (gallery); doorway x 0.55 to 2.95 (bedroom 1).
/// - East: doorway z 0.8 to 3.2 (upper stairs).
/// - South: door x 7.3 to 9.7 (box room); small door x 15 to 17.2 (linen room).
/// - West: door z 6.8 to 9.2 (bedroom 2).
void furnishCorridor(Room& room, HouseParts& parts) {
    room.finish({.floor = darkBoards(), .walls = stripedPaper(), .wainscot = beadboard()});
    room.hang(pendantLamp(glow::sickly.times(0.22f)), {7, 2});
    addLongArm(room, parts.upper.spots);
    addNorthArm(room);
    room.view("north-arm", {2.2f, 2.5f, 1}, {1.5f, 2.3f, 10});
}

}  // namespace scenes
