/*
 * Furnishes the inside of a car that faces +z, in the car's own coordinates. The cabin is built as
 * one piece from floor, benches, dashboard and controls, while the door cards and the glove
 * compartment's lid are separate so that they can move. The dashboard and the steering wheel take
 * their x from the driver's eye, and the glove compartment takes its from the hinge.
 */
#include "art/car/sections.h"

namespace art::car {
namespace {

void buildBench(const Shape& shape, float z) {
    // Two halves, mirrored about the middle, with a seam of 0.04 between them.
    for (const Shape& side : upholstered(shape).sides(0.58f)) {
        side.cushion({0, 0.84f, z}, {1.12f, 0.36f, 0.9f}, 0.3f);
        side.at({0, 1.28f, z - 0.52f}, {-12, 0, 0}).cushion(Vec3(0), {1.12f, 0.85f, 0.26f}, 0.3f);
    }
}

void buildDial(const Shape& shape, float radius) {
    shape.with(materials::carDial()).mapped().disc(radius);
    chromed(shape).tube(arc(Vec3(0), Vec2(radius), 0, 360, 12), 0.012f, 3);
}

void buildDashboard(const Shape& shape) {
    blackened(shape).box({0, 1.53f, 1.05f}, {2.4f, 0.08f, 0.46f}, 0.035f);
    blackened(shape).slab({0, 1.0f, 1.32f}, {2.4f, 0.95f, 0.08f});
    // The panel leaves a hollow for the glove compartment.
    painted(shape).slab({-0.47f, 1.34f, 1.06f}, {1.46f, 0.32f, 0.42f});
    // The panels end at x 0.26 and begin again at 0.98, which leaves a hollow 0.72 wide around
    // 0.62. The floor below is centred on the hinge, so hinge and panels have to move together.
    painted(shape).slab({1.09f, 1.34f, 1.06f}, {0.22f, 0.32f, 0.42f});
    plastic(shape, 0x6a6050).slab({gloveHinge.x, 1.18f, 1.06f}, {0.72f, 0.03f, 0.42f});

    blackened(shape).box({driverEye.x, 1.56f, 0.93f}, {0.76f, 0.28f, 0.26f}, 0.07f);
    // Turned round to face the driver, with the dials 0.01 in front of the hood so that it doesn't
    // cover them.
    const Shape binnacle = shape.at({driverEye.x, 1.56f, 0.79f}, {0, 180, 0});
    buildDial(binnacle, 0.115f);
    for (const float x : {-0.22f, 0.22f}) buildDial(binnacle.at({x, -0.01f, 0}), 0.065f);
    chromed(shape).box({0.02f, 1.38f, 0.84f}, {0.34f, 0.11f, 0.04f}, 0.01f);
    for (const float x : {-0.1f, 0.14f}) ivory(shape).rod({x, 1.38f, 0.84f}, {x, 1.38f, 0.78f}, 0.025f, 6, true);
}

void buildControls(const Shape& shape) {
    // The tilt also applies to the column: its far end, 0.6 along local z, comes out near y 1.17
    // and z 1.06, inside the dashboard.
    const Shape wheel = shape.at({driverEye.x, 1.42f, 0.52f}, {25, 0, 0});
    ivory(wheel).tube(arc(Vec3(0), Vec2(0.34f), 0, 360, 20), 0.024f, 6);
    for (const Shape& side : chromed(wheel).sides()) side.bar({0, 0, 0.06f}, {0.33f, -0.06f, 0}, {0.015f, 0.05f});
    blackened(wheel).rod({0, 0, 0.02f}, {0, 0, 0.6f}, 0.06f, 8, true);
    chromed(shape).rod({0, 0.65f, 0.75f}, {0, 1.15f, 0.5f}, 0.015f, 4);
    ivory(shape).ellipsoid({0, 1.17f, 0.49f}, Vec3(0.05f), 6);
    chromed(shape).rod({0, 2.28f, 0.66f}, {0, 2.17f, 0.7f}, 0.012f, 4);
    chromed(shape).box({0, 2.14f, 0.7f}, {0.3f, 0.09f, 0.03f}, 0.012f);
}

}  // namespace

void buildDoorCard(const Shape& shape, float from, float to) {
    const float middle = (from + to) / 2;
    // Leaves 0.02 free at each end of the door. Only the +x side is made, so the opposite door
    // needs a mirrored pen.
    upholstered(shape).slab({1.2f, 1.03f, middle}, {0.04f, 0.96f, to - from - 0.04f});
    blackened(shape).slab({1.14f, 1.12f, middle}, {0.1f, 0.07f, 0.5f});
    chromed(shape).bar({1.16f, 1.32f, middle + 0.25f}, {1.16f, 1.25f, middle + 0.42f}, {0.02f, 0.03f});
}

void buildCabin(const Shape& shape) {
    blackened(shape).slab({0, 0.54f, -0.05f}, {2.5f, 0.24f, 2.7f});
    blackened(shape).slab({0, 1.49f, -1.95f}, {2.4f, 0.04f, 0.36f});
    buildBench(shape, -0.05f);
    buildBench(shape, -1.25f);
    buildDashboard(shape);
    buildControls(shape);
}

platform::MeshRecipe gloveLid() {
    return model("car/glove_lid", [](Shape& shape) {
        // The lower edge lies on the x axis, so a turn about x swings the lid on its hinge. It is
        // 0.02 narrower than the hollow.
        ivory(shape).box({0, 0.145f, 0}, {0.7f, 0.29f, 0.03f}, 0.01f);
        chromed(shape).rod({0, 0.22f, 0}, {0, 0.22f, -0.05f}, 0.03f, 6, true);
    });
}

}  // namespace art::car
