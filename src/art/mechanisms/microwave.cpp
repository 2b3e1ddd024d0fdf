/*
 * Builds the oven as a fixed, solid case and one hinged leaf, and joins them in a Cabinet. The
 * control panel takes the left 0.3 of the front and the leaf the rest. Case, panel and leaf all
 * take their measures from the constants below, so that the closed leaf covers the opening
 * exactly.
 */
#include "art/mechanisms/microwave.h"

#include "art/materials/materials.h"

namespace art {
namespace {

using namespace materials;

constexpr Vec3 size{1.25f, 0.74f, 0.8f};
constexpr float feet = 0.04f, wall = 0.05f, panelWidth = 0.3f, front = size.z / 2;
constexpr Vec3 doorSize{size.x - panelWidth, size.y - feet, 0.05f};
constexpr float middleY = feet + doorSize.y / 2;
// The oven's middle is half a panel's width right of the case's middle. This one point places the
// plate, the back lining and the cabinet's spot.
constexpr Vec3 ovenFloor{panelWidth / 2, feet + wall, 0};

void buildPanel(const Shape& panel) {
    const Shape metal = panel.with(steel()), black = panel.with(enamel()).tinted(0.1f);
    metal.box({0, 0, 0.02f}, {panelWidth - 0.02f, doorSize.y, 0.05f}, 0.01f, face::back);
    for (const float y : {0.2f, 0.0f}) {
        black.at({0, y, 0.04f}, {90, 0, 0}).lathe({{0.08f, 0}, {0.06f, 0.05f}, {0, 0.05f}}, 10);
        // The angle depends on the knob's height, so the two pointers differ: 25 degrees on the
        // upper knob and -15 on the lower.
        metal.at({0, y, 0.09f}, {0, 0, 200 * y - 15}).slab({0, 0.02f, 0}, {0.015f, 0.08f, 0.02f});
    }
    for (const float y : {-0.16f, -0.21f, -0.26f}) black.slab({0, y, 0.045f}, {0.2f, 0.02f, 0.01f}, face::back);
}

void buildCase(Shape& shape) {
    const Shape shell = shape.with(enamel(), rgb(0xd8c8a0)), lining = shape.with(steel()).tinted(0.55f);
    const float panelX = (panelWidth - size.x) / 2;
    for (const float y : {feet + wall / 2, size.y - wall / 2}) shell.box({0, y, 0}, {size.x, wall, size.z}, 0.015f);
    const float between = doorSize.y - 2 * wall;
    shell.slab({(size.x - wall) / 2, middleY, 0}, {wall, between, size.z});
    shell.slab({panelX, middleY, 0}, {panelWidth, between, size.z});
    // The lining closes only the back, from the panel's block at x = -0.325 to the right wall at
    // 0.575. The front stays open for the leaf.
    lining.slab({ovenFloor.x - wall / 2, middleY, wall / 2 - front}, {doorSize.x - wall, between, wall});
    for (const Shape& corner : shell.tinted(0.1f).corners(0.52f, 0.3f)) corner.cylinder(Vec3(0), 0.05f, feet, 6);
    buildPanel(shape.at({panelX, middleY, front}));

    // The fork that was left on the plate is what spits.
    const Shape plate = shape.at(ovenFloor);
    plate.with(enamel()).lathe({{0.18f, 0}, {0.29f, 0.04f}, {0.18f, 0.015f}, {0, 0.015f}}, 12);
    plate.with(rust()).tinted(0.25f).ellipsoid({0.04f, 0.05f, -0.03f}, {0.13f, 0.06f, 0.09f}, 6);
    plate.with(steel()).bar({0.02f, 0.08f, 0}, {-0.26f, 0.05f, 0.17f}, {0.03f, 0.01f});
}

void buildDoor(Shape& shape) {
    // Shifts the leaf so that its origin is the foot of its right edge, on its back face. The
    // hinge is there, and the leaf reaches toward -x, with its handle near the free edge.
    const Shape leaf = shape.at({-doorSize.x / 2, doorSize.y / 2, doorSize.z / 2}), metal = leaf.with(steel());
    leaf.with(enamel(), rgb(0x8a5a34)).box(Vec3(0), doorSize, 0.015f);
    metal.box({0.05f, 0, 0}, {0.68f, 0.5f, doorSize.z + 0.02f}, 0.008f);
    // Frame and pane are each 0.02 deeper than the layer before, so each stands 0.01 proud on both
    // faces and none lie in one plane.
    leaf.with(enamel()).tinted(0.06f).slab({0.05f, 0, 0}, {0.62f, 0.44f, doorSize.z + 0.04f});
    metal.tube({{-0.4f, -0.24f, 0}, {-0.4f, -0.2f, 0.1f}, {-0.4f, 0.2f, 0.1f}, {-0.4f, 0.24f, 0}}, 0.02f);
}

}  // namespace

Cabinet microwave() {
    // The solid repeats the shift made in buildDoor(); if one changes without the other, the solid
    // no longer matches the visible leaf.
    const Prop door{buildDoor, doorSize, {standing(doorSize, {-doorSize.x / 2, 0, doorSize.z / 2})}};
    return {solidProp(size, buildCase),
            {{.mesh = model("microwave/door", door),
              .prop = door,
              .rest = {{size.x / 2, feet, front}},
              .swing = 105,
              .spot = ovenFloor + Vec3(0, 0.1f, 0)}}};
}

}  // namespace art
