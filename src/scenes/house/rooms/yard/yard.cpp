#include "art/furnishings/farm_kitchen.h"
#include "art/furnishings/farmyard.h"
#include "art/furniture/furniture.h"
#include "scenes/house/house_scene.h"

namespace scenes {
namespace {

using namespace art;
using namespace art::materials;

constexpr auto unshadowed = platform::Cell::Role::unshadowed;

void dressHouse(Room& room, YardParts& yard) {
    room.onWall(Wall::north, 10, 4.7f, doorHood(3.8f));
    room.onWall(Wall::north, 12.9f, 4.9f, yardLamp(glow::warm.times(0.8f)));
    room.onWall(Wall::north, 13, 0, wallFraming({26, 6.4f}));
    room.onWall(Wall::north, 15.5f, 8.2f, watchedWindow());
    room.onWall(Wall::north, 21, 11.4f, wallStain(Stain::damp, {8, 7}));
    room.onWall(Wall::north, 4, 11.8f, wallStain(Stain::damp, {6, 6}));
    room.onWall(Wall::north, 22.9f, 0, woodpile());
    room.place(pipe({{0, 1.9f, -0.5f}, {0, 2.3f, 0}, {0, 13.6f, 0}, {0, 14.4f, -1.2f}}, 0.13f), {19.2f, 19.75f});
    room.place(barrel(), {19.2f, 19.2f});
    room.place(bucket().moved({0, 0.22f, 0}, {0, 30, 85}), {18.4f, 18.3f});
    const Prop seat = bench(2, art::Finish::weathered).with(boots(), {0.4f, 0, 0.2f});
    yard.spots.bench = room.against(Wall::north, 12.8f, seat) * Pose{{0, seatHeight, 0}};
    room.place(broom(), {7.9f, 19.45f, 180});
    yard.spots.choppingBlock = room.place(splittingStump(), {21.4f, 16.2f, 140}) * Pose{{0, 0.95f, 0}};
}

void dressHuts(Room& room) {
    room.place(wallFraming({7, 5}), {7.5f, 3.5f, 90});
    room.place(wallFraming({7.5f, 5}), {3.75f, 7});
    room.place(wallFraming({5, 5}), {23.5f, 5});
    room.place(wallFraming({5, 5}), {21, 2.5f, -90});
    room.place(cagedLamp(glow::amber.times(0.3f)), {7.5f, 2.5f, 90, 3.9f});
    for (float x : {3.4f, 4.9f, 6.3f}) room.place(smallGrave(), {x, 8.6f, x * 3 - 14});
    room.place(candle(glow::flame.times(0.7f)), {4.2f, 8.9f});
    room.place(candle(glow::out, 0.1f), {5.6f, 8.2f});
    room.place(milkChurn(), {25.2f, 5.8f});
    room.place(leaningPlanks(4, 3.8f), {20.45f, 2, -90});
}

void overgrow(Room& room) {
    room.place(deadTree(), {5.6f, 13, 20});
    room.place(groundPatch(deadGrass(), {11, 9}), {5.6f, 11.6f});
    room.place(groundPatch(deadGrass(), {13, 5}), {14.2f, 2.5f});
    room.place(groundPatch(deadGrass(), {6, 4.4f}), {23, 17.8f});
    room.place(groundPatch(earth(), {7, 6}), {22, 10});
    room.place(groundPatch(earth(), {4.4f, 3}), {18.4f, 18.3f});
    room.place(steppingStones({{10, 0, 19.2f}, {11, 0, 15.4f}, {12.4f, 0, 11.4f}, {11, 0, 7.6f}, {8.4f, 0, 4.8f}}), {});
    room.put(weeds({12, 1.2f}, 26), room.at({14.2f, 0.9f}), unshadowed);
    room.put(weeds({0.8f, 12}, 20), room.at({25.3f, 12.5f}), unshadowed);
    room.put(weeds({0.6f, 10}, 12), room.at({0.5f, 12.5f}), unshadowed);
    room.put(weeds({4.5f, 5}, 18), room.at({5.5f, 12.2f}), unshadowed);
    room.put(weeds({6, 1}, 14), room.at({3.6f, 19.2f}), unshadowed);
    room.put(weeds({2, 1.4f}, 6), room.at({18.4f, 6.4f}), unshadowed);
    room.put(weeds({5, 0.6f}, 7), room.at({15.5f, 19.5f}), unshadowed);
    room.put(treeLine(34), room.at({13, -4}), unshadowed);
    room.put(treeLine(18), room.at({-4, 7, 90}), unshadowed);
    room.put(treeLine(18), room.at({30, 7, -90}), unshadowed);
}

}  // namespace

/// 26 by 20, under the sky. Solid: x 0 to 7.5, z 0 to 7; x 21 to 26, z 0 to 5. Waypoint 6 is at x 14, z 14. The blocks
/// are the playhouse and the outhouse. The well goes at x 14, z 8, the guillotine at x 22, z 10, and the second coffin
/// by the west wall, to be left facing north. The four-screw plate covers the niche. Keep 3 clear before the window.
/// - North: back door x 8.8 to 11.2 (back passage; swings in); window x 14.3 to 16.7 (back passage).
/// - East: niche z 14.3 to 15.7, y 1.7 to 3.1.
/// - South: small door x 21.9 to 24.1 (outhouse; swings in).
/// - West: door z 3.5 to 5.9 (playhouse).
void furnishYard(Room& room, HouseParts& parts) {
    room.finish({.floor = gravel(),
                 .walls = tinted(fieldstone(), rgb(0xc4d4dc)),
                 .trim = chippedPaint(),
                 .accent = tinted(redSiding(), rgb(0xc0bcb8))});
    room.ambient({0.018f, 0.03f, 0.06f});
    YardParts& yard = parts.yard;
    dressHouse(room, yard);
    dressHuts(room);
    overgrow(room);

    room.place(washingLine(9.5f), {14.6f, 2.4f, -3});
    room.place(lanternPost(glow::flame.times(1.2f)), {18.2f, 6.6f, 30});
    room.onWall(Wall::east, 13.4f, 4.2f, cagedLamp(glow::sickly.times(0.45f)));
    const Prop cart = handCart().with(sack().passable().moved({0, 0.3f, 0}, {0, 0, 80}), {0.5f, 1.25f, -0.8f});
    yard.spots.cart = room.place(cart, {2.4f, 18.1f, 100}) * Pose{{0, 1.25f, 0.7f}};

    yard.well = room.at({14, 8});
    yard.guillotine = room.at({22, 10, -90});
    yard.coffin = room.at({1.5f, 11.5f});
    yard.fourScrewPlate = room.poseOnWall(Wall::east, 15, 2.4f);

    room.view("house", {16.5f, 2.5f, 3.8f}, {10, 6.5f, 20});
    room.view("tree", {17, 2.5f, 16}, {5, 3.6f, 10});
    room.view("washing", {11, 2.5f, 16}, {19, 3.6f, 4});
}

}  // namespace scenes
