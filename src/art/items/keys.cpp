/*
 * Builds the keys, which differ in bow, bit and colour but share one frame. key() lays the frame
 * flat, sets the metal and passes it to a drawing function, which combines shank(), wardedBit()
 * and blade() with a bow of its own. Positions along a key are y values there and end up along z.
 */
#include "art/items/finish.h"
#include "art/items/items.h"

namespace art::items {
namespace {

constexpr float thickness = 0.06f;

/// A key is drawn along y about its middle, the bow at the negative end.
Prop key(Vec2 size, std::uint32_t color, void (*draw)(const Shape&)) {
    // Raising the key by half its thickness puts its middle plane at 0.03. `draw` is a plain
    // function pointer, so the lambdas given to it cannot capture anything.
    return {[=](Shape& pen) { draw(metal(lying(pen, thickness / 2), color)); }, {size.x, thickness, size.y}};
}

void shank(const Shape& pen, float from, float to) {
    // A collar swells to 0.032 just after `from`, and the last point closes the tip 0.015 beyond
    // `to`. The start is left open, so it belongs inside or against the bow.
    pen.lathe({{0.016f, from}, {0.032f, from + 0.025f}, {0.018f, from + 0.05f}, {0.018f, to}, {0, to + 0.015f}}, 6);
}

/// A bit with one ward cut out of it, which ends at `tip`.
void wardedBit(const Shape& pen, float tip, float depth) {
    // The bit reaches back 0.11 from `tip`, and the notch leaves 0.55 of the depth standing. For
    // the house key, with tip 0.3 and depth 0.125, the notch lies between 0.235 and 0.265 and is
    // cut down to about 0.069.
    pen.at({0, tip, 0})
        .extrude({{0, 0},
                  {depth, 0},
                  {depth, -0.035f},
                  {depth * 0.55f, -0.035f},
                  {depth * 0.55f, -0.065f},
                  {depth, -0.065f},
                  {depth, -0.11f},
                  {0, -0.11f}},
                 0.022f);
}

/// The flat, saw-toothed blade of a modern key.
void blade(const Shape& pen, float from, float to) {
    Outline edge{{-0.028f, from}, {-0.028f, to - 0.02f}, {0, to}};
    // The teeth are added from the tip back toward the bow, so the outline goes round once without
    // crossing itself. From -0.04 to 0.23 they are 0.03 apart, with the first peak at 0.2 and the
    // first dip at 0.17. The last tooth is odd, a peak, so the edge then runs straight back to
    // `from`.
    for (int tooth = 1; tooth < 8; ++tooth) {
        edge.push_back({tooth % 2 ? 0.04f : 0.012f, glm::mix(to, from, float(tooth) / 9)});
    }
    edge.push_back({0.04f, from});
    pen.extrude(edge, 0.016f);
}

}  // namespace

Prop houseKey() {
    return key({0.3f, 0.68f}, brass, [](const Shape& pen) {
        for (const Vec3 leaf : {Vec3(-0.068f, -0.16f, 0), Vec3(0.068f, -0.16f, 0), Vec3(0, -0.26f, 0)}) {
            pen.tube(arc(leaf, Vec2(0.06f)), 0.018f, 4);
        }
        shank(pen, -0.15f, 0.32f);
        wardedBit(pen, 0.3f, 0.125f);
    });
}

Prop safeKey() {
    return key({0.22f, 0.54f}, 0xd4dde6, [](const Shape& pen) {
        // The first point is repeated at the end to close the loop.
        pen.tube(
            {{-0.09f, -0.25f, 0}, {0.09f, -0.25f, 0}, {0.09f, -0.12f, 0}, {-0.09f, -0.12f, 0}, {-0.09f, -0.25f, 0}},
            0.022f, 4);
        shank(pen, -0.12f, 0.25f);
        for (const Shape& side : pen.sides()) wardedBit(side, 0.23f, 0.075f);
    });
}

Prop padlockKey() {
    return key({0.22f, 0.46f}, steel, [](const Shape& pen) {
        // Only the bow is red; the blade keeps the steel that key() has set on `pen`.
        metal(pen, red).tube(arc({0, -0.12f, 0}, Vec2(0.07f), 0, 360, 10), 0.034f, 5);
        blade(pen, -0.04f, 0.23f);
    });
}

Prop weaponKey() {
    return key({0.26f, 0.52f}, 0x58b060, [](const Shape& pen) {
        pen.tube({{0, -0.06f, 0}, {-0.105f, -0.23f, 0}, {0.105f, -0.23f, 0}, {0, -0.06f, 0}}, 0.022f, 5);
        shank(pen, -0.07f, 0.24f);
        // A centre at y / 4 and a width of y / 2 start each bar on the shank's axis, so they grow
        // toward the tip: 0.055, 0.08 and 0.105 long.
        for (const float y : {0.11f, 0.16f, 0.21f}) pen.slab({y / 4, y, 0}, {y / 2, 0.028f, 0.022f});
    });
}

Prop playhouseKey() {
    return key({0.27f, 0.5f}, 0xf58cb4, [](const Shape& pen) {
        for (const Shape& side : pen.sides()) {
            // The curve begins and ends at x = 0, so the halves join into a heart.
            side.tube(curve({{0, -0.04f, 0}, {0.1f, -0.14f, 0}, {0.085f, -0.225f, 0}, {0, -0.18f, 0}}), 0.02f, 4);
        }
        shank(pen, -0.05f, 0.23f);
        pen.extrude({{0, 0.21f}, {0.09f, 0.22f}, {0.06f, 0.17f}, {0.09f, 0.12f}, {0, 0.13f}}, 0.022f);
    });
}

/// Its bow is a spider.
Prop specialKey() {
    return key({0.34f, 0.62f}, 0xa678e0, [](const Shape& pen) {
        pen.ellipsoid({0, -0.22f, 0}, {0.058f, 0.078f, 0.032f}, 7);
        metal(pen, red).ellipsoid({0, -0.12f, 0}, {0.036f, 0.04f, 0.03f}, 6);
        for (const Shape& side : pen.sides()) {
            for (const float spread : {-0.13f, -0.05f, 0.03f, 0.1f}) {
                // The legs share one root between body and head and fan out, as `spread` counts
                // for more at the foot than at the knee: -0.13 gives -0.228 and then -0.319.
                side.tube({{0, -0.15f, 0}, {0.12f, -0.15f + spread * 0.6f, 0}, {0.16f, -0.15f + spread * 1.3f, 0}},
                          0.012f, 3, 0.005f);
            }
        }
        shank(pen, -0.09f, 0.29f);
        wardedBit(pen, 0.27f, 0.09f);
    });
}

Prop carKey() {
    return key({0.26f, 0.6f}, steel, [](const Shape& pen) {
        blade(pen, 0.07f, 0.3f);
        // The grip spans y from -0.025 to 0.085 and so hides the blade's cut end at 0.07.
        metal(pen, black).box({0.005f, 0.03f, 0}, {0.15f, 0.11f, 0.04f}, 0.018f);
        pen.tube(arc({0, -0.05f, 0}, Vec2(0.05f)), 0.008f, 3);
        const Shape fob = pen.at({0, -0.08f, 0}, {0, 0, 16});
        metal(fob, 0x2f7fe0)
            .extrude({{-0.03f, 0}, {-0.08f, -0.12f}, {-0.05f, -0.21f}, {0.05f, -0.21f}, {0.08f, -0.12f}, {0.03f, 0}},
                     0.03f);
        metal(fob, cream).rod({0, -0.135f, -0.02f}, {0, -0.135f, 0.02f}, 0.04f, 8, true);
    });
}

}  // namespace art::items
