/*
 * Shapes hand tools, a plank, a crank and two cogwheels from simple solids. Most are drawn upright
 * in a plane, with y along the tool, and then laid down at a given height, so that y becomes the
 * prop's length along z. Parts are joined by running one into another, not by sharing edges, so
 * moving a part can open a gap at its joint. The sizes returned are written by hand and must
 * follow changes to the outlines.
 */
#include "art/items/finish.h"
#include "art/items/items.h"

namespace art::items {
namespace {

Prop cogwheel(float radius, int teeth, std::uint32_t color) {
    const auto build = [=](Shape& pen) {
        const Shape wheel = metal(pen, color);
        // The outer 0.07 of the radius is left for the teeth.
        const float rim = radius - 0.07f;
        // The profile ends where it began, which makes a closed ring. It has one flat side for
        // each tooth.
        wheel.lathe({{rim, 0}, {rim, 0.08f}, {rim - 0.06f, 0.08f}, {rim - 0.06f, 0}, {rim, 0}}, teeth);
        wheel.lathe({{0.075f, 0}, {0.075f, 0.1f}, {0.035f, 0.1f}, {0.035f, 0}}, 6);
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            // Both ends are buried: the spoke starts at 0.06, inside the hub's 0.075, and runs
            // 0.01 past the ring's inner face at rim - 0.06.
            wheel.turned({0, yaw, 0}).bar({0, 0.04f, 0.06f}, {0, 0.04f, rim - 0.05f}, {0.055f, 0.045f});
        }
        // Tooth roots start 0.02 inside the rim because the rim's flat sides dip inwards. With 9
        // teeth and a rim of 0.21 a side comes as near as 0.197, still outside the root at 0.19.
        for (int tooth = 0; tooth < teeth; ++tooth) {
            lying(wheel.turned({0, 360.0f * float(tooth) / float(teeth), 0}), 0.04f)
                .extrude({{-0.042f, rim - 0.02f}, {0.042f, rim - 0.02f}, {0.02f, radius}, {-0.02f, radius}}, 0.075f);
        }
    };
    return {build, {2 * radius, 0.1f, 2 * radius}};
}

}  // namespace

Prop wireCutters() {
    const auto build = [](Shape& pen) {
        const Shape flat = lying(pen, 0.04f);
        // One half is described and repeated on the other side. Its edge on x = 0 runs from 0.06
        // to 0.19; beyond that the jaws part, leaving 0.08 between their tips.
        for (const Shape& half : flat.sides()) {
            metal(half, steel)
                .extrude({{0, 0.06f},
                          {0.07f, 0.08f},
                          {0.1f, 0.19f},
                          {0.085f, 0.3f},
                          {0.04f, 0.39f},
                          {0.03f, 0.27f},
                          {0, 0.19f}},
                         0.05f);
            metal(half, gunmetal).bar({0.02f, 0.1f, 0}, {0.075f, -0.03f, 0}, {0.045f, 0.04f});
            const Shape grip = metal(half, 0x2a6fe0);
            grip.tube(curve({{0.07f, -0.01f, 0}, {0.125f, -0.17f, 0}, {0.115f, -0.37f, 0}}), 0.036f, 6);
            // Slightly wider than the tube's 0.036, so it rounds off the open end of the grip.
            grip.ellipsoid({0.115f, -0.365f, 0}, Vec3(0.038f), 6);
        }
        // The pivot is made on the upright pen, since its axis must stand vertical. Its z of 0.14
        // is y 0.14 on the laid-down halves.
        metal(pen, gunmetal).cylinder({0, 0, 0.14f}, 0.036f, 0.08f);
    };
    return {build, {0.32f, 0.08f, 0.8f}};
}

Prop hammer() {
    const auto build = [](Shape& pen) {
        const Shape flat = lying(pen, 0.06f);
        wood(flat, 0xe0a868)
            .lathe({{0, -0.45f}, {0.048f, -0.44f}, {0.044f, -0.15f}, {0.03f, 0.15f}, {0.036f, 0.43f}, {0, 0.43f}});
        // The sleeve stays a few thousandths wider than the handle beneath it; a smaller radius
        // would sink it into the wood.
        matt(flat, red).lathe({{0.051f, -0.4f}, {0.049f, -0.17f}, {0.04f, -0.16f}});
        const Shape head = metal(flat, 0x98a0a8).at({0, 0.36f, 0});
        head.box(Vec3(0), {0.13f, 0.12f, 0.1f});
        // The turn points the striking face along -x, opposite the claws. The profile starts at
        // 0.05, inside the box's half width of 0.065, so its open end is hidden.
        head.turned({0, 0, 90}).lathe({{0.04f, 0.05f}, {0.034f, 0.11f}, {0.058f, 0.13f}, {0.058f, 0.19f}, {0, 0.195f}});
        // Prongs 0.034 thick at 0.028 either side of the middle leave a slot 0.022 wide.
        for (const float z : {-0.028f, 0.028f}) {
            head.at({0, 0, z}).extrude(
                {{0.05f, 0.058f}, {0.14f, 0.04f}, {0.2f, -0.01f}, {0.235f, -0.1f}, {0.16f, -0.035f}, {0.05f, -0.03f}},
                0.034f);
        }
    };
    return {build, {0.46f, 0.12f, 0.9f}};
}

Prop screwdriver() {
    const auto build = [](Shape& pen) {
        const Shape flat = lying(pen, 0.06f);
        metal(flat, 0xf2b818)
            .lathe({{0, -0.38f},
                    {0.045f, -0.37f},
                    {0.062f, -0.32f},
                    {0.06f, -0.15f},
                    {0.036f, -0.11f},
                    {0.052f, -0.07f},
                    {0, -0.06f}},
                   12);
        // The bands clear the handle by about 0.002, so they need its 12 sides too: with other
        // facets the handle's corners could poke through.
        for (const float y : {-0.3f, -0.2f}) metal(flat, black).lathe({{0.064f, y}, {0.064f, y + 0.035f}}, 12);
        // The shaft starts 0.01 inside the handle and ends 0.02 inside the blade.
        metal(flat, steel).rod({0, -0.07f, 0}, {0, 0.28f, 0}, 0.016f);
        metal(flat, steel)
            .extrude({{-0.015f, 0.26f},
                      {0.015f, 0.26f},
                      {0.032f, 0.31f},
                      {0.022f, 0.38f},
                      {-0.022f, 0.38f},
                      {-0.032f, 0.31f}},
                     0.014f);
    };
    return {build, {0.13f, 0.12f, 0.76f}};
}

Prop wrench() {
    const auto build = [](Shape& pen) {
        const Shape flat = metal(lying(pen, 0.025f), 0xd0d6dc);
        flat.box({0, -0.02f, 0}, {0.075f, 0.52f, 0.036f}, 0.012f);
        // The outline is concave, dipping to (0, 0) between the prongs to form the mouth. Its base
        // reaches back to about 0.2, over the shaft's end at 0.24.
        flat.at({0, 0.28f, 0}, {0, 0, 15})
            .extrude({{-0.04f, -0.08f},
                      {0.04f, -0.08f},
                      {0.105f, -0.01f},
                      {0.1f, 0.08f},
                      {0.05f, 0.135f},
                      {0.048f, 0.025f},
                      {0, 0},
                      {-0.048f, 0.025f},
                      {-0.05f, 0.135f},
                      {-0.1f, 0.08f},
                      {-0.105f, -0.01f}},
                     0.05f);
        flat.tube(arc({0, -0.33f, 0}, Vec2(0.062f)), 0.025f, 5);
    };
    return {build, {0.24f, 0.05f, 0.84f}};
}

Prop crowbar() {
    const auto build = [](Shape& pen) {
        const Shape flat = metal(lying(pen, 0.032f), 0x5c2219);
        flat.tube(curve({{0, -0.5f, 0},
                         {0, 0.38f, 0},
                         {0.03f, 0.5f, 0},
                         {0.1f, 0.55f, 0},
                         {0.16f, 0.5f, 0},
                         {0.17f, 0.42f, 0}}),
                  0.03f, 6);
        // The flattened claw, split at its tip.
        for (const float x : {-0.018f, 0.018f}) {
            metal(flat, 0x5a5048)
                .extrude({{x - 0.014f, -0.6f},
                          {x + 0.014f, -0.6f},
                          {x * 0.5f + 0.016f, -0.48f},
                          {x * 0.5f - 0.016f, -0.48f}},
                         0.018f);
        }
    };
    return {build, {0.24f, 0.06f, 1.22f}};
}

Prop plank() {
    const auto build = [](Shape& pen) {
        lying(wood(pen, 0xd8b888), 0.05f)
            .extrude({{-0.25f, -1.6f},
                      {0.25f, -1.57f},
                      {0.24f, 1.45f},
                      {0.15f, 1.6f},
                      {0.08f, 1.42f},
                      {-0.04f, 1.56f},
                      {-0.12f, 1.47f},
                      {-0.25f, 1.58f}},
                     0.1f);
        for (const Shape& corner : metal(pen, 0x7a4a30).corners(0.13f, 1.25f)) {
            // The nail's shank starts at 0.08, below the board's upper face at 0.1, so its open
            // end is hidden in the wood.
            corner.askew(180, 14).lathe({{0.012f, 0.08f}, {0.012f, 0.15f}, {0.032f, 0.155f}, {0, 0.165f}}, 4);
        }
    };
    return {build, {0.5f, 0.12f, 3.2f}};
}

Prop wellCrank() {
    const auto build = [](Shape& pen) {
        const Shape flat = lying(pen, 0.06f), iron = metal(flat, 0x9a7860);
        iron.tube({{-0.24f, 0.34f, 0},
                   {-0.24f, 0.1f, 0},
                   {-0.19f, 0.04f, 0},
                   {0.19f, 0.02f, 0},
                   {0.24f, -0.04f, 0},
                   {0.24f, -0.14f, 0}},
                  0.032f, 6);
        // The block spans y 0.295 to 0.445 and swallows the tube's end at 0.34. The wooden grip
        // does the same at the other end, starting at -0.12 where the iron stops at -0.14.
        iron.box({-0.24f, 0.37f, 0}, {0.12f, 0.15f, 0.12f});
        wood(flat, 0xd05838)
            .at({0.24f, 0, 0})
            .lathe({{0, -0.45f}, {0.05f, -0.44f}, {0.062f, -0.33f}, {0.042f, -0.16f}, {0.056f, -0.13f}, {0, -0.12f}});
    };
    return {build, {0.6f, 0.12f, 0.9f}};
}

Prop largeCogwheel() {
    return cogwheel(0.36f, 12, 0xe08a3c);
}

Prop smallCogwheel() {
    // Nine teeth at this radius stand about 0.195 apart at their tips, close to the large wheel's
    // 0.188.
    return cogwheel(0.28f, 9, 0xb8c8d0);
}

}  // namespace art::items
