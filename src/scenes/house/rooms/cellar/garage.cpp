#include "art/furnishings/carpentry.h"
#include "art/furnishings/farm_kitchen.h"
#include "art/furnishings/motoring.h"
#include "art/furnishings/provisions.h"
#include "art/furnishings/seepage.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/rooms/atmosphere.h"

namespace scenes {

using namespace art;
using namespace art::materials;

namespace {

void furnishWestSide(Room& room, CellarParts::Spots& spots) {
    const Pose rack =
        room.against(Wall::west, 18.8f, shelves({.width = 3.6f, .boards = 5, .load = Load::tins, .bareBoard = 2}));
    spots.garageShelf = rack * Pose{{0, shelfHeight(2), 0.1f}};
    room.place(tyreStack(4), {0.8f, 21.3f});
    room.place(crate(), {0.6f, 1.9f, 92});
    room.place(carton(), {0.6f, 1.9f, 75, 1});
    room.place(bicycle(), {0.36f, 9.6f, 90});
    room.onWall(Wall::west, 5.4f, 3.1f, coatHooks(3, 2));
    room.place(boots(), {0.5f, 5.2f, 80});
    room.onWall(Wall::west, 11.9f, 3.1f, hoseCoil());
    room.place(woodenSkis(), {0.42f, 3.2f, 90});
    room.onWall(Wall::west, 8.6f, 3.3f, crosscutSaw());
    room.onWall(Wall::west, 9, 3.6f, wallStain(Stain::damp, {4, 3.2f}));
}

void furnishEastSide(Room& room, CellarParts::Spots& spots) {
    spots.garageDrum = room.place(oilDrum(rgb(0x8a4030)), {12.3f, 15.6f}) * Pose{{0, oilDrumHeight, 0}};
    room.place(oilDrum(rgb(0x486078)), {12.3f, 16.8f});
    room.place(jerrycan(rgb(0x586040)), {12.5f, 14.5f, 70});
    room.place(jerrycan(rgb(0x8a3828)), {12.4f, 13.9f, 100});
    room.place(puddle({2.6f, 3.2f}), {11.2f, 16});
    room.place(dustSheeted(Sheeted::armchair), {11.9f, 20.8f, -130});
    room.place(shovel(), {12.48f, 18.3f, -90});
    room.against(Wall::east, 9.4f, shelves({.width = 3, .load = Load::tools, .fill = 0.6f}));
    room.place(ladder(4.6f, 0.7f), {12.25f, 6.4f, -90});
    room.place(tyre().moved({0, 0.6f, 0}, {-104, 0, 0}), {12.8f, 12, 90});
    // What breaks the fall from the secret passage.
    room.place(mattress().passable(), {11.6f, 2.2f, 12});
    room.place(rubble(1.3f, 12), {10.9f, 2.6f});
}

void furnishBench(Room& room, CellarParts::Spots& spots) {
    const Pose top = room.against(Wall::south, 6.6f, workbench(4.4f)) * Pose{{0, workbench().size.y, 0}};
    room.onWall(Wall::south, 6.6f, 2.6f, toolBoard(3.6f));
    room.onWall(Wall::south, 6.6f, 4, cagedLamp(glow::amber));
    room.put(shelfLoad(Load::bottles, 1.3f), top * Pose{{-1.4f, 0, -0.4f}});
    room.put(rag(), top * Pose{{1.1f, 0, -0.1f}});
    room.put(jerrycan(rgb(0x586040)), top * Pose{{0.8f, -1.05f, 0.1f}});
    spots.garageBench = top * Pose{{-0.1f, 0, 0.2f}};
}

}  // namespace

/// 13 by 24.5, 5.3 high. Areas: x 0 to 13, z 0 to 22; x 3 to 10, z 22.5 to 24.5. Waypoint 15 is at x 2, z 8. The car
/// faces north and runs in the lane x 3.5 to 9.5, from z 4.5 to the port; keep a way round it on both sides. Whoever
/// takes the secret passage lands under the hole.
/// - North: port x 3 to 10; gap x 3 to 10 (driveway).
/// - East: window z 12.8 to 15.2; window z 17.8 to 20.2.
/// - South: doorway x 1 to 3.4 (cellar stairs).
/// - West: door z 12.8 to 15.2 (store; swings in).
/// - Hole in the ceiling: x 10 to 13, z 0.5 to 4.
void furnishGarage(Room& room, HouseParts& parts) {
    room.finish({.floor = tinted(concrete(), rgb(0xa0a0a0)),
                 .walls = sootyBrick(),
                 .ceiling = concrete(),
                 .trim = greyWood(),
                 .accent = brick(),
                 .mouldings = Mouldings::none,
                 .beams = true});
    constexpr Glow tube{rgb(0xd0f0dc), 1.25f};
    room.hang(stripLight(tube), {6.5f, 11, 3});
    room.hang(stripLight(glow::out), {6.5f, 16.5f, -4});
    room.onWall(Wall::west, 20.2f, 4.3f, cagedLamp(glow::amber.times(0.6f)));
    room.place(cagedLamp(glow::red.times(0.7f)), {10.7f, 22, 180, 3.9f});
    room.light({.position = {6.5f, 3.8f, 23.2f}, .color = {1.2f, 1.5f, 2.2f}, .radius = 0.5f});
    furnishWestSide(room, parts.cellar.spots);
    furnishEastSide(room, parts.cellar.spots);
    furnishBench(room, parts.cellar.spots);
    room.hang(hangingChain(1.9f), {9.3f, 13.2f});
    room.hang(hangingChain(1.5f), {9, 13.5f});
    room.place(floorStain(Stain::grime, {4, 5}), {6.5f, 13});
    room.place(puddle({2, 2.6f}), {6.3f, 17});
    for (const float z : {14.0f, 19.0f}) letMoonIn(room, Wall::east, z, 4.2f);
    room.place(pipe({{0.25f, 0, 16.3f}, {0.25f, 4.6f, 16.3f}, {0.25f, 4.6f, 0}}, 0.12f), {});
    room.place(hangingCobweb({2.6f, 1.5f}), {1, 21, -45, 5.2f});
    room.view("lane", {10.6f, 2.5f, 19.5f}, {5, 2, 6});

    parts.cellar.car = room.at({6.5f, 9.5f});
    parts.cellar.port = room.at({6.5f, 24.25f, 180});
    parts.cellar.brickWall = room.at({6.5f, 24.35f, 180});
}

}  // namespace scenes
