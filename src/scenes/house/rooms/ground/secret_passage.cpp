#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {

using namespace art;
using namespace art::materials;

/// 7 by 11, 4.4 high. Areas: x 3.5 to 7, z 3.5 to 11; x 0 to 7, z 0 to 3.5. The hole at its end drops into the garage.
/// - West: secret opening z 8.1 to 10.5 (study).
/// - Hole in the floor: x 0 to 3, z 0 to 3.5.
void furnishSecretPassage(Room& room, HouseParts& parts) {
    room.finish({.floor = atticPlanks(),
                 .walls = tinted(logWall(), rgb(0xc0d0e0)),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .mouldings = Mouldings::none,
                 .beams = true});

    // Someone hid here for many days, and left by the hole.
    const Prop larder = crate({1.3f, 1, 0.9f}).with(candle(glow::flame.times(1.5f)), {0.45f, 1, -0.1f});
    parts.ground.spots.secretCrate = room.against(Wall::north, 6.2f, larder) * Pose{{-0.2f, 1, 0.05f}};
    room.onWall(Wall::east, 8.6f, 2.3f, wallStain(Stain::tally, {2.4f, 1.8f}));
    room.onWall(Wall::east, 5.8f, 2.4f, framedPicture(childsDrawing, 1, false));
    room.place(shelfLoad(Load::tins, 1.8f), {6.7f, 7.6f, -90});
    room.place(mattress().passable().with(rag(1.3f), {0, 0.3f, 0.5f}), {6.05f, 1.9f, 3});
    room.place(lantern(glow::warm), {4.5f, 0.5f});
    room.place(papers(5, 0.6f), {5.2f, 5.6f});
    room.place(rubble(0.6f, 7), {4, 7});
    room.place(ropeCoil(), {3.7f, 0.7f});
    parts.ground.spots.secretFloor = room.spot({4.4f, 0, 1.8f});
    room.onWall(Wall::south, 5.4f, 2, wallStain(Stain::tally, {2.2f, 1.6f}));
    room.onWall(Wall::south, 1.6f, 1.2f, wallStain(Stain::clawMarks, {1.8f, 2}));
    room.place(pipe({{0, 0, 0}, {0, 3.7f, 0}, {0, 3.7f, 6.8f}}), {6.8f, 4.2f});
    for (const float z : {4.4f, 7.2f}) room.hang(hangingCobweb({3.4f, 1.5f}), {5.25f, z, z});
    room.view("den", {5, 2.5f, 6.5f}, {4.6f, 1, 0});
}

}  // namespace scenes
