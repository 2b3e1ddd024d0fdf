/*
 * Models the engine bay and the parts that are fitted to it. `buildEngineBay` makes what stays in
 * the car, in the car's coordinates, round the anchors `headAt`, `plugAt` and `batteryAt`. The
 * fitted head, the plug and the lead have origins of their own and line up only when set at the
 * matching anchor.
 */
#include "art/car/sections.h"

namespace art::car {
namespace {

constexpr Vec3 distributor{-0.66f, 1.2f, 1.85f};

void buildBlock(const Shape& shape) {
    plastic(shape, 0x5c2c22).box(headAt - Vec3(0, 0.25f, 0), {0.62f, 0.48f, 1.2f}, 0.04f);
    const Shape deck = shape.at(headAt);
    chromed(deck).tinted(0.8f).slab({0, -0.01f, 0}, {0.56f, 0.02f, 1.14f});
    // The deck's top lies exactly at headAt, where the head stands. The dark discs are raised
    // 0.004 above it, since at the same height the two surfaces would coincide.
    for (const float z : {-0.39f, -0.13f, 0.13f, 0.39f})
        blackened(deck).tinted(0.15f).at({0, 0.004f, z}, {-90, 0, 0}).disc(0.11f);
    // The boss that takes the plug.
    chromed(shape).tinted(0.8f).at(plugAt).lathe({{0.11f, -0.25f}, {0.11f, 0}, {0.05f, 0}, {0.05f, -0.04f}});
    // Darkens the bottom of the plug's hole. It is wider than the hole, 0.06 against 0.05, so no
    // light edge shows round it.
    blackened(shape).tinted(0.15f).at(plugAt - Vec3(0, 0.02f, 0), {-90, 0, 0}).disc(0.06f, 8);
    for (const float z : {1.95f, 2.25f, 2.55f})
        shape.with(materials::rust())
            .tube(curve({{0.3f, 1.0f, z}, {0.48f, 1.0f, z - 0.05f}, {0.58f, 0.8f, 1.8f}}), 0.05f);
}

void buildAncillaries(const Shape& shape) {
    const Shape black = blackened(shape);
    black.box({-0.1f, 0.98f, 3.3f}, {1.05f, 0.62f, 0.16f}, 0.04f);
    chromed(shape).cylinder({-0.1f, 1.29f, 3.3f}, 0.06f, 0.04f);
    black.tube(curve({{0.15f, 1.2f, 3.25f}, {0.2f, 1.14f, 3.05f}, {0.05f, 1.0f, 2.88f}}), 0.05f);
    plastic(shape, 0x6a3420).cylinder(distributor - Vec3(0, 0.3f, 0), 0.1f, 0.3f);
    // Three leads only. The one to the plug at plugAt is left to `fittedPlug` and `looseLead`, as
    // it changes with the plug.
    for (const float z : {1.9f, 2.1f, 2.3f})
        black.tube(curve({distributor, {-0.5f, 1.24f, z}, {-0.31f, 1.02f, z + 0.05f}}), 0.014f, 4);
    chromed(shape)
        .tinted(0.6f)
        .at({0.64f, 1.14f, 1.8f})
        .lathe({{0.07f, -0.3f}, {0.07f, 0}, {0.26f, 0}, {0.26f, 0.12f}, {0, 0.17f}}, 12);
    plastic(shape, 0xc8bc88).box({-0.76f, 1.05f, 3.05f}, {0.24f, 0.34f, 0.3f}, 0.05f);
    // The battery's tray, and its two leads.
    shape.with(materials::rust()).box(batteryAt - Vec3(0, 0.04f, 0), {0.44f, 0.08f, 0.62f});
    plastic(shape, 0xb02418)
        .tube(curve({{0.9f, 0.9f, 2.2f}, {0.88f, 1.3f, 2.45f}, batteryAt + Vec3(0.05f, 0.33f, -0.2f)}), 0.02f, 4);
    black.tube(curve({{0.9f, 0.9f, 3.4f}, {0.88f, 1.28f, 3.3f}, batteryAt + Vec3(0.05f, 0.33f, 0.2f)}), 0.02f, 4);
}

// `to` is relative to plugAt, and so is the whole lead: the distributor becomes (-0.24, 0.14,
// -0.77). The shape therefore has to be placed at plugAt for the lead to start on the distributor.
// The middle point is lifted to make it arch.
void buildLead(const Shape& shape, Vec3 to) {
    const Vec3 from = distributor - plugAt;
    plastic(shape, 0xc8a030).tube(curve({from, (from + to) / 2.0f + Vec3(-0.08f, 0.12f, 0), to}), 0.018f, 4);
    blackened(shape).ellipsoid(to, {0.04f, 0.06f, 0.04f}, 6);
}

}  // namespace

void buildEngineBay(const Shape& shape) {
    painted(shape).tinted(0.4f).slab({0, 1.05f, 1.42f}, {1.94f, 0.9f, 0.04f});
    for (const Shape& side : painted(shape).tinted(0.45f).sides(0.95f))
        side.slab({0, 1.0f, 2.45f}, {0.03f, 0.76f, 2.05f});
    buildBlock(shape);
    buildAncillaries(shape);
}

std::array<Vec3, 6> screwSeats() {
    std::array<Vec3, 6> seats;
    // Odd and even numbers take the two sides, and i / 2 - 1 gives the rows -1, 0 and 1: screw 0
    // stands at (-0.23, 0.14, -0.44) and screw 5 at (0.23, 0.14, 0.44). The height is the top of
    // the head's plate.
    for (int i = 0; i < 6; ++i) seats[std::size_t(i)] = {i % 2 ? 0.23f : -0.23f, 0.14f, 0.44f * float(i / 2 - 1)};
    return seats;
}

platform::MeshRecipe fittedHead() {
    return model("car/fitted_head", [](Shape& shape) {
        chromed(shape).tinted(0.65f).box({0, 0.07f, 0}, {0.6f, 0.14f, 1.16f}, 0.025f);
        chromed(shape).box({0, 0.19f, 0}, {0.26f, 0.14f, 1.04f}, 0.05f);
        blackened(shape).cylinder({0, 0.26f, 0.3f}, 0.06f, 0.03f);
        for (const Vec3 seat : screwSeats()) blackened(shape).cylinder(seat, 0.045f, 0.025f, 6);
    });
}

platform::MeshRecipe looseScrew() {
    return model("car/loose_screw", [](Shape& shape) {
        shape.with(materials::brass())
            .lathe({{0.025f, 0}, {0.025f, 0.1f}, {0.055f, 0.1f}, {0.055f, 0.15f}, {0, 0.15f}}, 6);
    });
}

platform::MeshRecipe fittedPlug() {
    return model("car/fitted_plug", [](Shape& shape) {
        chromed(shape).cylinder(Vec3(0), 0.055f, 0.06f, 6);
        plastic(shape, 0xffffff).cylinder({0, 0.06f, 0}, 0.035f, 0.14f, 6);
        // Ends just over the porcelain, whose top is at 0.06 + 0.14 = 0.2.
        buildLead(shape, {0, 0.23f, 0});
    });
}

platform::MeshRecipe looseLead() {
    return model("car/loose_lead", [](Shape& shape) { buildLead(shape, {-0.25f, 0.08f, 0.05f}); });
}

}  // namespace art::car
