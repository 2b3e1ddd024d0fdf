/*
 * Lays the farm out in a single Cell, with props for the yard, the grave and the overgrowth placed
 * through stand and plant. buildFarmSet sets the cell's light, runs the three layouts and adds the
 * renderer once the cell is filled. Sky and mist go to the application's graphics instead, not to
 * the cell.
 */
#include "scenes/films/farm_set.h"

#include "art/films/farmstead.h"
#include "art/furnishings/farmyard.h"
#include "art/furniture/furniture.h"
#include "art/materials/materials.h"
#include "platform/render/graphics.h"
#include "scenes/house/building/scenery.h"

namespace scenes::films {
namespace {

using namespace art;
using namespace art::films;
using platform::Cell;

// The z of the gate. Fences, lantern post and the weeds at their feet are placed from it and move
// with it, but the cell's volume and the tree lines have numbers of their own.
constexpr float gateLine = 27;

void stand(Cell& farm, const Prop& prop, Vec3 at, float yaw = 0, Cell::Role role = Cell::Role::scenery) {
    addProp(farm, prop, {at, platform::fromEuler({0, yaw, 0})}, role);
}

void plant(Cell& farm, const Prop& prop, Vec3 at, float yaw = 0) {
    stand(farm, prop, at, yaw, Cell::Role::unshadowed);
}

void layOutYard(Cell& farm) {
    stand(farm, pasture(), {});
    stand(farm, farmhouse(), {});
    stand(farm, woodpile(), {10.2f, 0, 0.2f});
    stand(farm, barrel(), {-5.2f, 0, 1.1f});
    stand(farm, handCart(), {8.5f, 0, 13}, 50);
    stand(farm, washingLine(9.5f), {16, 0, 8}, 25);
    stand(farm, farmGate(), {0, 0, gateLine});
    stand(farm, poleFence(18), {3.4f, 0, gateLine}, 6);
    // 186 is 6 plus a half turn, so this fence mirrors the other through the middle of the gate
    // and the two run off in opposite directions.
    stand(farm, poleFence(18), {-3.4f, 0, gateLine}, 186);
    stand(farm, lanternPost(glow::flame.times(1.6f)), {-2.4f, 0, gateLine + 4.6f}, 90);
}

void layOutGrave(Cell& farm) {
    stand(farm, deadTree(), graveSide + Vec3(-5.5f, 0, -4.5f), -10);
    stand(farm, smallGrave().scaled(1.3f), graveSide, 8);
    stand(farm, splittingStump(), graveSide + stumpByTheGrave, 200);
    stand(farm, lantern(glow::flame.times(0.9f)), graveSide + Vec3(0.95f, 0, 0.8f));
    stand(farm, candle(), graveSide + Vec3(-0.8f, 0, 0.5f));
    stand(farm, candle(glow::out, 0.12f), graveSide + Vec3(-0.62f, 0, 0.85f));
    // A bluish light without a prop of its own, 3.5 above the ground. Its colour comes to (4.05,
    // 5.85, 9).
    farm.lights.push_back({graveSide + Vec3(-1.5f, 3.5f, 3), Vec3(0.45f, 0.65f, 1) * 9.0f, 0.6f});
}

void overgrow(Cell& farm) {
    plant(farm, weeds({16, 22}, 130), {12, 0, 16});
    plant(farm, weeds({14, 11}, 70), {-11.5f, 0, 10});
    plant(farm, weeds({8, 9}, 40), {-13, 0, 20});
    // One pass for each side. Position and yaw change sign together, so the tree lines at x 29 and
    // -29 turn by -65 and 65 and mirror each other.
    for (float side : {-1.0f, 1.0f}) {
        plant(farm, weeds({14, 1.5f}, 40), {side * 10, 0, gateLine});
        plant(farm, treeLine(34).scaled(1.2f), {side * 29, 0, 6}, side * -65);
        plant(farm, treeLine(36).scaled(1.5f), {side * 36, 0, -12}, side * -15);
    }
}

}  // namespace

void buildFarmSet(platform::Scene& scene) {
    Cell& farm = scene.create("Farm").add<Cell>("film-farm");
    farm.volume = {{{-20, 0, 0}, {20, 9, 36}}};
    // The last vector is a direction. As written it is about 1.17 long, hence the normalize.
    farm.sky = {{0.2f, 0.25f, 0.34f}, {0.34f, 0.25f, 0.2f}, glm::normalize(Vec3(1, 0.4f, 0.45f))};
    farm.ambient = {0.03f, 0.035f, 0.05f};
    layOutYard(farm);
    layOutGrave(farm);
    overgrow(farm);
    addRenderer(farm);

    platform::Graphics& look = scene.app().graphics();
    look.sky = scene.load(materials::dawnSky().texture);
    look.fog = {.enabled = true, .color = rgb(0x414a58), .start = 12, .end = 74};
}

}  // namespace scenes::films
