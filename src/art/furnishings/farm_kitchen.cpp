/*
 * Builds the cooking hearth of a farm kitchen and the food, tools and vessels round it. The range
 * puts a stove into a chimney breast and stands shared pots on its plate. Things that hang have
 * their origin at the top and are built downward from it, mostly on a common cord. The rest stand
 * on the floor or another surface, or lean against a wall. Many sizes overlap by a few hundredths
 * so that joints stay closed.
 */
#include "art/furnishings/farm_kitchen.h"

#include "art/furniture/clutter.h"

namespace art {
namespace {

using namespace materials;

// `ceiling` must be higher than 4.5, where the hood has its middle course, or the hood folds back
// on itself.
void hearthAndHood(const Shape& shape, float ceiling) {
    const Shape bricks = shape.with(sootyBrick()).aligned(), lime = shape.with(limewash(), rgb(0xb8b2a4)).aligned();
    bricks.slab({{-1.6f, 0, 0}, {1.6f, 3.2f, 0.14f}}, face::back);
    for (const Shape& side : lime.sides(1.78f)) {
        // The turn makes the outline's x the distance out from the wall, so the numbers give the
        // profile of each cheek from the side, with its hollow between 1.7 and 2.6.
        side.turned({0, -90, 0})
            .extrude({{0, 0}, {1.45f, 0}, {1.45f, 1.5f}, {0.7f, 1.7f}, {0.6f, 2.6f}, {1.4f, 3.2f}, {0, 3.2f}}, 0.4f);
    }
    // Each course goes from the wall, round the front and back to the wall. The hood has no back,
    // and the courses need equal numbers of points to be joined.
    const auto course = [](float half, float y, float depth) {
        return Path{{-half, y, 0}, {-half, y, depth}, {half, y, depth}, {half, y, 0}};
    };
    lime.loft({course(1.98f, 3.3f, 1.45f), course(1.3f, 4.5f, 0.85f), course(1.2f, ceiling, 0.8f)}, 10);
    // The beam spans 3.14 to 3.36 and so hides the gap between the cheeks, which end at 3.2, and
    // the hood, which starts at 3.3.
    finished(shape, Finish::walnut).box({0, 3.25f, 0.82f}, {4.2f, 0.22f, 1.64f}, 0.03f, face::back);
}

// The plate's top is at 1.41 + 0.04 = 1.45. `cookingRange` repeats that number for its pots and
// for its lower box, so change them together.
void stove(const Shape& shape) {
    const Shape black = shape.with(iron()), white = shape.with(enamel()), bright = shape.with(brass());
    black.box({0, 0.72f, 0.75f}, {3.1f, 1.3f, 1.2f}, 0.03f, face::back);
    black.box({0, 1.41f, 0.8f}, {3.15f, 0.08f, 1.36f});
    black.rod({1, 1.4f, 0.4f}, {1, 3.2f, 0.4f}, 0.17f, 8);
    bright.tube({{-1.4f, 1.3f, 1.35f}, {-1.4f, 1.3f, 1.6f}, {1.4f, 1.3f, 1.6f}, {1.4f, 1.3f, 1.35f}}, 0.025f, 4);
    for (const float x : {-0.98f, 0.0f}) {
        white.box({x, 0.72f, 1.36f}, {0.86f, 0.85f, 0.08f}, 0.03f, face::back);
        bowHandle(bright.at({x, 0.95f, 1.4f}), 0.4f, 0.022f);
    }
    white.box({1, 0.38f, 1.36f}, {0.8f, 0.3f, 0.08f}, 0.03f, face::back);
    shape.with(glowing(rust(), Vec3(5, 1.9f, 0.5f))).slab({1, 0.9f, 1.36f}, {0.66f, 0.44f, 0.01f}, face::back);
    // Seven bars 0.11 apart reach 0.33 to either side, the full width of the glow behind them.
    for (int i = -3; i <= 3; ++i) black.slab({1 + 0.11f * float(i), 0.9f, 1.38f}, {0.045f, 0.5f, 0.04f}, face::back);
    shape.with(linen(), rgb(0xb0a090))
        .at({-0.85f, 1.33f, 1.63f})
        .hang({.width = 0.5f, .drop = 0.75f, .folds = 2, .depth = 0.03f});
}

// A negative drop would send the cord upward, so the herbs need a drop of over 0.6 and the ham one
// of over 1.4.
void cord(const Shape& shape, float drop) {
    shape.with(rope()).rod({0, -drop, 0}, Vec3(0), 0.014f, 3);
}

}  // namespace

Prop cookingRange(float ceiling) {
    // Two boxes, for the stove and for the hood, leave the space above the plate open from 1.45 to
    // 3.15. The light is half a unit in front of the fire, clear of the bars.
    const Prop range{[=](Shape& shape) {
                         hearthAndHood(shape, ceiling);
                         stove(shape);
                     },
                     {4, ceiling, 1.6f},
                     {{{-2, 0, 0}, {2, 1.45f, 1.55f}}, {{-2, 3.15f, 0}, {2, ceiling, 1.5f}}},
                     {{{1, 0.85f, 1.85f}, Vec3(1, 0.36f, 0.1f) * 2.6f, 0.2f}}};
    return range.with(cookingPot().scaled(1.6f), {-0.1f, 1.45f, 0.85f})
        .with(coffeePot(), {0.9f, 1.45f, 1.1f}, 40)
        .with(fryingPan(), {-1.05f, 1.45f, 1}, 30);
}

Prop washingUpBasin() {
    return {
        [](Shape& shape) {
            const Shape oval = shape.scaled({1.4f, 1, 1});
            oval.with(enamel()).lathe({{0.3f, 0}, {0.38f, 0.26f}, {0.42f, 0.27f}, {0.36f, 0.25f}, {0.34f, 0.17f}}, 10);
            // The bowl's own profile stops at a radius of 0.34 and has no bottom. The water closes
            // it, and at 0.35 it reaches into the side without coming through the outside.
            oval.with(enamel(), rgb(0x38241a)).lathe({{0.35f, 0.18f}, {0, 0.18f}}, 10);
            shape.at({0.2f, 0.24f, 0}, {10, 0, 50}).add(plate());
            const Shape tap = shape.with(brass()).at({0, 0, -0.45f});
            tap.tube(curve({Vec3(0), {0, 0.6f, 0}, {0, 0.75f, 0.16f}, {0, 0.58f, 0.32f}}, 2), 0.03f);
            tap.rod({-0.14f, 0.4f, 0}, {0.14f, 0.4f, 0}, 0.035f, 5, true);
        },
        {1.2f, 0.75f, 0.9f}};
}

Prop utensilRail() {
    return {[](Shape& shape) {
                const Shape black = shape.with(iron());
                black.tube({{-1.2f, 0, 0}, {-1.2f, 0, 0.12f}, {1.2f, 0, 0.12f}, {1.2f, 0, 0}}, 0.022f, 4);
                for (int i = 0; i < 5; ++i) {
                    // Large pans of 0.3, 0.24 and 0.18 alternate with small ones of 0.09. Hooks
                    // are 0.46 apart, so the widest neighbours, 0.3 + 0.09, don't touch.
                    const float length = shape.random().between(0.4f, 0.65f),
                                radius = i % 2 ? 0.09f : 0.3f - 0.03f * float(i);
                    const Shape hook = black.at({0.46f * float(i - 2), 0, 0.1f}).askew(10, 2);
                    hook.bar(Vec3(0), {0, -length, 0}, {0.05f, 0.02f});
                    hook.with(brass(), rgb(0xa88478))
                        .at({0, -length - radius + 0.02f, -0.04f}, {90, 0, 0})
                        .lathe({{radius, 0}, {radius * 0.85f, 0.12f}, {0, 0.13f}}, 9);
                }
            },
            {2.4f, 1.2f, 0.25f}};
}

// Seven stalks share one point, 0.05 above the end of the cord, and splay from it.
Prop herbBunch(float drop) {
    return {[=](Shape& shape) {
        cord(shape, drop - 0.6f);
        for (int i = 0; i < 7; ++i) {
            shape.with(plain(), rgb(0x686438))
                .varied(0.5f)
                .at({0, 0.65f - drop, 0})
                .askew(180, 18)
                .lathe({{0, -0.75f}, {0.06f, -0.5f}, {0.01f, 0}}, 3);
        }
    }};
}

// The meat ends 1.46 below the top of the leg, so the ham's lowest point hangs at about `drop`
// below the origin.
Prop curedHam(float drop) {
    return {[=](Shape& shape) {
        cord(shape, drop - 1.4f);
        const Shape leg = shape.at({0, 1.45f - drop, 0}).askew(180).scaled({1, 1, 0.7f});
        const Shape meat = leg.with(flesh(), rgb(0x786850));
        meat.at({0.06f, -1.02f, 0}, {0, 0, 20}).ellipsoid(Vec3(0), {0.33f, 0.44f, 0.3f});
        meat.tube({{0.02f, -0.85f, 0}, {-0.14f, -0.55f, 0}, {-0.13f, -0.36f, 0}}, 0.23f, 6, 0.06f);
        leg.with(bone()).tube({{-0.14f, -0.42f, 0}, {0, -0.12f, 0}}, 0.05f, 5);
        for (const Shape& toe : leg.with(bone()).tinted(0.2f).sides(0.035f))
            toe.ellipsoid({0, -0.08f, 0}, {0.045f, 0.11f, 0.07f}, 4);
    }};
}

Prop flypaper() {
    return {[](Shape& shape) {
        cord(shape, 0.5f);
        // Strips of 0.18 every 0.17 overlap slightly, and 35 degrees between them makes the
        // spiral.
        for (int twist = 0; twist < 7; ++twist) {
            const Shape strip =
                shape.with(paper(), rgb(0x806840)).at({0, -0.58f - 0.17f * float(twist), 0}, {0, 35 * float(twist), 0});
            strip.slab(Vec3(0), {0.1f, 0.18f, 0.008f}, face::top | face::bottom | face::left | face::right);
            // A fly is thicker than the paper and shows on both sides. Its spread keeps it within
            // the edges.
            strip.tinted(0.05f).slab({shape.random().spread(0.03f), shape.random().spread(0.06f), 0}, Vec3(0.03f));
        }
    }};
}

Prop butchersBlock() {
    return solidProp({1.1f, 1.3f, 1.1f}, [](Shape& shape) {
        const Shape wood = finished(shape, Finish::weathered);
        for (const Shape& corner : wood.corners(0.28f, 0.28f)) corner.rod({0.14f, 0, 0.14f}, {0, 0.75f, 0}, 0.07f, 5);
        // The block starts 0.05 below the tops of the legs, which hides their ends.
        wood.at({0, 0.7f, 0}).lathe({{0, 0}, {0.55f, 0}, {0.57f, 0.55f}, {0.52f, 0.6f}, {0, 0.6f}}, 10);
        shape.at({0, 1.3f, 0}).add(floorStain(Stain::blood, {0.85f, 0.85f}));
        // At this height and tilt a corner of the blade sinks over 0.1 into the top at 1.3, as if
        // it had been struck there.
        const Shape cleaver = shape.at({0, 1.4f, 0}, {0, 25, 24});
        cleaver.with(steel()).slab(Vec3(0), {0.5f, 0.28f, 0.02f});
        cleaver.with(darkWood()).rod({0.24f, 0.1f, 0}, {0.62f, 0.1f, 0}, 0.04f, 5, true);
    });
}

// The turn of 90 lays each shard flat, after a random heading and a slight tilt.
Prop brokenChina() {
    return {[](Shape& shape) {
        platform::Random& random = shape.random();
        for (int i = 0; i < 9; ++i) {
            shape.with(porcelain())
                .at({random.spread(0.6f), 0.02f, random.spread(0.6f)})
                .askew(180, 8)
                .turned({90, 0, 0})
                .scaled(random.between(0.4f, 1))
                .extrude({{0, 0}, {0.22f, 0.02f}, {0.19f, 0.12f}, {0.1f, 0.19f}}, 0.02f);
        }
    }};
}

Prop milkChurn() {
    return solidProp({0.65f, 1.2f, 0.65f}, [](Shape& shape) {
        const Shape zinc = shape.with(steel()).tinted(0.7f).askew(180);
        zinc.lathe(
            {{0.33f, 0}, {0.31f, 0.1f}, {0.31f, 0.72f}, {0.18f, 0.95f}, {0.18f, 1.08f}, {0.24f, 1.14f}, {0, 1.2f}}, 9);
        // The ends of the arc come down on the shoulder and the neck, so a change to the churn's
        // profile means a new arc.
        for (const Shape& side : zinc.sides(0.24f))
            side.tube(arc({0, 0.88f, 0}, {0.13f, 0.11f}, -70, 120, 3), 0.018f, 3);
    });
}

Prop breadPole(float length) {
    return {[=](Shape& shape) {
        for (const Shape& end : shape.sides(length / 2 - 0.15f)) cord(end, 0.95f);
        shape.with(darkWood()).rod({-length / 2, -0.95f, 0}, {length / 2, -0.95f, 0}, 0.035f, 5, true);
        // Loaves are flat rings, turned so that the pole runs through their holes, and they sit
        // 0.03 low to hang from it. A pole of 0.7 or less stays empty.
        for (float x = 0.4f - length / 2; x < length / 2 - 0.3f; x += shape.random().between(0.14f, 0.45f)) {
            shape.with(plain(), rgb(0x8c6c44))
                .varied(0.3f)
                .at({x, -0.98f, 0}, {0, 0, 90})
                .askew(0, 9)
                .lathe({{0.05f, -0.02f}, {0.3f, 0}, {0.05f, 0.02f}}, 9);
        }
    }};
}

Prop woodenSkis() {
    return {[](Shape& shape) {
        for (const float x : {-0.12f, 0.14f}) {
            const Shape ski = finished(shape, Finish::oak).at({x, 0, 0}, {-5.5f, 0, x * 12});
            ski.bar(Vec3(0), {0, 3.3f, 0}, {0.15f, 0.04f});
            // The tip starts 0.01 inside the ski, at the same width of 0.15, and bends forward.
            ski.at({0, 3.29f, 0}, {25, 0, 0})
                .extrude({{-0.075f, 0}, {0.075f, 0}, {0.05f, 0.2f}, {0, 0.36f}, {-0.05f, 0.2f}}, 0.035f);
            ski.with(iron()).slab({0, 1.55f, 0.05f}, {0.19f, 0.16f, 0.08f});
        }
    }};
}

}  // namespace art
