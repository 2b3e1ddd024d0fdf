#include "art/furnishings/garret.h"
#include "art/furnishings/luggage.h"
#include "art/furnishings/mannequins.h"
#include "art/furnishings/neglect.h"
#include "art/furnishings/toys.h"
#include "art/furniture/furniture.h"
#include "art/mechanisms/fan.h"
#include "scenes/house/house_scene.h"

namespace scenes {
namespace {

using namespace art;
using namespace art::materials;

constexpr auto unshadowed = platform::Cell::Role::unshadowed;
constexpr Color black = rgb(0x38363a), ivory = rgb(0xece4d0);

/// A bride stands at the edge of the drop, and her guests look on.
void standWedding(Room& room) {
    room.place(mannequin({.dress = ivory, .veil = true, .headTurn = {12, 0, 6}, .reach = {28, 34}}), {2.2f, 16, 120});
    room.place(mannequin({.dress = black, .headTurn = {0, -50, 10}}), {1.2f, 9.4f, 70});
    room.place(mannequin({.headTurn = {-8, 20, -14}, .reach = {-1, 78}}), {2.8f, 8.4f, 50});
    room.place(mannequin({.dress = rgb(0x7a4440), .head = false, .reach = {10, 40}}), {1.1f, 7.7f, 95});
    room.place(mannequin({.dress = black, .veil = true}), {10.4f, 17.5f, -150});
    room.place(mannequin({.headTurn = {20, 0, 0}, .reach = {-1, -1}}), {11.9f, 17.2f, -120});
    room.place(mannequin({.dress = rgb(0x8898a8), .headTurn = {-10, 0, 22}}).scaled(0.62f), {3.4f, 17.2f, 150});
    room.place(rug(0, {8, 2.2f}), {5.4f, 13, 2});
    room.place(storedPaintings(weddingPhotograph), {0.45f, 17.4f, 90});
    room.place(hatBox(rgb(0x9a8878)), {12.4f, 16, 0});
    room.place(papers(6, 1.4f), {4.4f, 10.6f});
    room.place(rubble(1.3f, 12), {1.2f, 12.8f});
    room.place(candle(glow::flame.times(0.9f), 0.4f), {4.2f, 15.2f});
    room.place(candle(glow::out), {4.5f, 15.5f});
    room.light({{-6, 6.2f, 13.6f}, Vec3(0.42f, 0.6f, 1) * 260.0f, 0.15f, glm::normalize(Vec3(6, -3, -0.6f)), 55});
}

void furnishSewingCorner(Room& room, AtticParts& attic) {
    const Prop bench = table({.top = {3.4f, 1.4f}})
                           .with(sewingMachine(), {0, 1.25f, 0.1f})
                           .with(oilLamp(glow::flame.times(1.5f)), {1.25f, 1.25f, 0})
                           .with(foldedLinen(4), {0.8f, 0, 0});
    attic.spots.sewingTable = room.against(Wall::east, 8.6f, bench) * Pose{{-1.1f, 1.25f, 0.15f}};
    const Pose shelf = room.onWall(Wall::east, 8.6f, 2.9f, wallShelf(3.2f, Load::nothing));
    for (float x : {-1.2f, -0.5f, 0.4f, 1.1f}) room.put(mannequinHead(), shelf * Pose{{x, 0, 0.28f}});
    room.place(crate({1, 0.7f, 1}, true).with(mannequinArms(5), {0, 0.3f, 0}), {12.3f, 11.3f, 8});
    room.place(rag(1.2f), {11, 7});
}

void stackLumber(Room& room, AtticParts& attic) {
    room.place(dustSheeted(Sheeted::sofa), {6.4f, 5.6f, 172});
    attic.spots.loftCrate = room.place(crate({1.4f, 1.2f, 1.1f}), {7.2f, 7, -6}) * Pose{{0, 1.2f, 0}};
    room.place(luggagePile(3).with(songbirdCage(), {0, 1.2f, 0}), {5.5f, 7.1f, 6});
    room.place(dustSheeted(Sheeted::armchair), {1.2f, 1.3f, 40});
    room.against(Wall::south, 3.4f, trunk(art::Finish::blue));
    room.against(Wall::south, 11.6f, carton({1.4f, 0.9f, 1}).with(carton(), {0.1f, 0.9f, 0}, 20));
    room.onWall(Wall::south, 9.8f, 3, cagedLamp(glow::sickly.times(0.5f)));
}

/// Somebody hid here, beyond her reach, and did not get out.
void furnishFarSide(Room& room, AtticParts& attic) {
    room.place(brokenBoards(4), {6.5f, 19});
    room.place(brokenBoards(4), {6.5f, 23, 180});
    const Prop desk = table({.top = {2.4f, 1.2f}, .finish = art::Finish::weathered, .turnedLegs = false})
                          .with(lantern(glow::flame.times(1.3f)), {0.8f, 1.25f, 0});
    attic.spots.farTable = room.place(desk, {7.4f, 28.6f, 184}) * Pose{{0.3f, 1.25f, 0.1f}};
    attic.spots.farFloor = room.spot({3.6f, 0, 26});
    room.place(mannequin({.dress = ivory, .headTurn = {0, 0, 25}, .reach = {70, 80}}), {5.3f, 27, 170});
    room.place(mattress(), {11.6f, 27.6f, 5});
    room.place(papers(7, 1), {9.6f, 26.6f});
    room.place(tin(), {10.3f, 28.6f});
    room.place(chair().moved({0, 0.4f, 0}, {-90, 0, 0}), {11, 24.6f, 70});
    room.place(noose(2.2f), {10, 25, 30, room.ceilingAt(10, 25)});
    room.against(Wall::north, 2, trunk());
    room.place(dappledRockingHorse(), {1.2f, 27.4f, 110});
    room.onWall(Wall::east, 26.5f, 2, wallStain(Stain::tally, {2.4f, 1.8f}));
}

void dressRoof(Room& room) {
    for (float z : {7.9f, 17.6f}) room.place(tieBeam(13), {6.5f, z, 0, 5.6f});
    room.place(roofPost(5.4f), {4.2f, 7.9f});
    room.place(roofPost(5.4f), {9.1f, 17.6f});
    room.place(hangingCobweb({3.2f, 1.7f}), {8.4f, 7.9f, 0, 5.4f});
    room.place(hangingCobweb({3.6f, 1.5f}), {5.6f, 17.6f, 0, 5.4f});
    room.place(cobweb(2.2f), {0, 7.9f, 0, 5.4f});
    room.put(moonlitDust(), room.poseOnWall(Wall::west, 5, 2.9f), unshadowed);
    room.put(roofHole({0.4f, -6.8f, 1.2f}, -0.4f), room.poseHanging({6, 19.4f}), unshadowed);
}

}  // namespace

/// 13 by 30, under the pitched roof. Areas: x 0 to 13, z 0 to 18.5; x 4.5 to 8.5, z 18.5 to 23.5; x 0 to 13, z 23.5 to
/// 30. Waypoint 12 is at x 7, z 10. The hole in the neck is the floor that gives way, and the plank spans it to the far
/// side. The fan and its cable go on the south wall; the mannequins and bats anywhere. Keep 3 clear before the gable.
/// - East: doorway z 12.8 to 15.2 (landing); doorway z 2.6 to 5 (landing).
/// - West: gap z 11.2 to 14.8 (gable court); window z 4.1 to 5.9; window z 24.5 to 26.3.
/// - Hole in the floor: x 4.5 to 8.5, z 19 to 23.
void furnishLumberLoft(Room& room, HouseParts& parts) {
    room.finish({.floor = atticPlanks(),
                 .walls = tinted(logWall(), rgb(0xc0d4e4)),
                 .ceiling = greyWood(),
                 .trim = greyWood(),
                 .mouldings = Mouldings::none});
    room.ambient({0.032f, 0.036f, 0.05f});
    AtticParts& attic = parts.attic;
    standWedding(room);
    furnishSewingCorner(room, attic);
    stackLumber(room, attic);
    furnishFarSide(room, attic);
    dressRoof(room);

    attic.fan = room.onWall(Wall::south, 6.5f, 2.1f, art::fan::housing());
    attic.spots.underFan = attic.fan * Pose{{0.45f, art::fan::floorHeight, 0.3f}};
    attic.fanCable = room.poseOnWall(Wall::south, 8.9f, 2.3f);
    attic.turningMannequin = room.at({8, 12.2f, -110});
    attic.bats = room.at({6.5f, 22, 180, 4.4f});
    attic.loftHole = room.at({6.5f, 21});
    attic.brokenGable = room.at({-0.5f, 13, -90});

    room.view("gable", {10.5f, 2.5f, 14.8f}, {0, 2.2f, 13});
    room.view("sewing", {5.5f, 2.5f, 10}, {13, 2, 7});
    room.view("heads", {11.2f, 3.4f, 9.4f}, {14, 3.1f, 8.6f});
    room.view("far-side", {6.5f, 2.5f, 16}, {6.5f, 1.4f, 28});
    room.view("drop", {-0.7f, 2.5f, 13}, {-4, -9, 13});
}

}  // namespace scenes
