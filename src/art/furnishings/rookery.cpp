/*
 * Draws a dead tree with its nest, litter, a hanging mobile, a scarecrow and a bank of hutches.
 * Each is a closure over copied sizes that nests frames: a part is placed and turned first, then
 * its children are drawn in that frame, so they lean and swing with it. `roostTree` grows its
 * branches through the recursive `bough` and adds `twigNest` as a finished prop.
 */
#include "art/furnishings/rookery.h"

namespace art {

using platform::Random;

namespace {

/// Grows along y, and forks `forks` times more.
void bough(const Shape& shape, float length, float radius, int forks) {
    Random& random = shape.random();
    const Vec3 knee{random.spread(0.12f) * length, length / 2, random.spread(0.12f) * length}, tip{0, length, 0};
    // The end keeps 0.6 of the radius while a child starts with 0.55, so a child is thinner than
    // the tip it grows from. Later levels get fewer sides, and the last one narrows to a point.
    shape.tube({Vec3(0), knee, tip}, radius, forks > 1 ? 5 : 3, forks > 0 ? radius * 0.6f : 0.004f);
    // Zero is what ends the recursion, so `forks` must not start below it. Each level triples the
    // branches: forks = 2 draws 1 + 3 + 9 = 13 tubes.
    if (forks == 0) return;
    // `tip` is listed twice on purpose of count: one child leaves at the knee and two at the end.
    for (const Vec3& from : {knee, tip, tip})
        bough(shape.at(from).askew(180, 45), length * 0.62f, radius * 0.55f, forks - 1);
}

}  // namespace

Prop roostTree(float height) {
    const auto build = [=](Shape& shape) {
        const Shape bark = shape.with(materials::bark());
        bark.tube(
            curve({{0, -0.1f, 0}, {0.12f, height * 0.3f, 0.05f}, {-0.08f, height * 0.65f, 0}, {0.1f, height, 0}}, 2),
            0.3f, 7, 0.12f);
        for (int i = 0; i < 5; ++i) {
            // Steps of 144 degrees give 0, 144, 288, 72 and 216, five directions 72 apart, with
            // boughs next to each other in height on different sides of the trunk.
            const Shape side = bark.turned({0, 144 * float(i), 0});
            // Boughs start between 0.58 and 0.82 of the height and lean 62 to 82 degrees from
            // upright, the higher ones flatter. The roots below share the same direction.
            bough(side.at({0, height * (0.58f + 0.06f * float(i)), 0}, {62 + 5 * float(i), 0, 0}), 1.3f, 0.09f, 2);
            side.tube({{0, 0.45f, 0.1f}, {0, 0.12f, 0.45f}, {0.15f, -0.02f, 0.95f}}, 0.16f, 4, 0.03f);
        }
        // The first bough is not turned and leans toward +z, so the nest is set out on that side,
        // a little above where the bough starts.
        shape.at({0, height * 0.66f, 0.5f}).add(twigNest());
    };
    // The solid covers the trunk alone, which leaves the floor under the boughs free.
    return {build, {0.6f, height, 0.6f}, {standing({0.6f, height, 0.6f})}};
}

Prop twigNest() {
    return {[](Shape& shape) {
        const Shape twigs = shape.with(materials::bark()).varied(0.5f);
        twigs.tinted(0.5f).lathe({{0.15f, 0}, {0.36f, 0.2f}, {0, 0.08f}}, 7);
        for (int i = 0; i < 22; ++i) {
            // The first turn picks a place round the ring, and the step of 0.33 along z makes the
            // rod, which lies along x, a tangent to it. The second turn tilts the twig so that
            // neighbours cross.
            twigs.askew(180)
                .at({0, shape.random().between(0.05f, 0.26f), 0.33f})
                .askew(20, 18)
                .rod({-0.42f, 0, 0}, {0.42f, 0, 0}, 0.014f, 3);
        }
    }};
}

Prop featherLitter(float spread) {
    return {[=](Shape& shape) {
        Random& random = shape.random();
        for (int i = 0; i < int(spread * 26); ++i) {
            // Distance is drawn without a square root, so the litter thickens toward the origin.
            // The small random height keeps overlapping pieces out of one plane.
            const Shape place = shape.with(materials::plain())
                                    .askew(180)
                                    .at({random.between(0.1f, spread), random.between(0.012f, 0.03f), 0})
                                    .askew(180);
            if (i % 3 == 0) {
                // The squash comes before the turn, so it acts along the floor and makes the flat
                // disc oval.
                place.tinted(0.5f).scaled({1, 1, 0.6f}).turned({-90, 0, 0}).disc(random.between(0.02f, 0.05f), 5);
                continue;
            }
            // A flight feather: a tapering vane, broader on one side of its pale quill, curling up at the tip.
            const float length = random.between(0.16f, 0.32f), width = length * 0.3f;
            place.tinted(random.between(0.04f, 0.08f))
                .polygon({{0, 0, -length * 0.5f},
                          {-width * 0.6f, 0.004f, -length * 0.25f},
                          {-width, 0.008f, length * 0.1f},
                          {-width * 0.65f, 0.014f, length * 0.38f},
                          {0, 0.02f, length * 0.5f},
                          {width * 0.45f, 0.014f, length * 0.32f},
                          {width * 0.55f, 0.008f, 0},
                          {width * 0.3f, 0.004f, -length * 0.3f}});
            place.with(materials::bone()).rod({0, 0.004f, -length * 0.62f}, {0, 0.022f, length * 0.48f}, 0.004f, 3);
        }
    }};
}

Prop trinketMobile(float drop) {
    return {[=](Shape& shape) {
        const Shape thread = shape.with(materials::straw()), hub = shape.at({0, -drop, 0}).askew(180, 6);
        thread.rod(Vec3(0), {0, -drop, 0}, 0.008f, 3);
        for (int i = 0; i < 6; ++i) {
            // Six arms at 60 degrees pair up into three crossed sticks. Thread and charm are drawn
            // in the arm's frame, so they follow the tilt of the hub.
            const Shape arm = hub.turned({0, 60 * float(i), 0});
            const Vec3 tip{0.5f, 0, 0}, end = tip - Vec3(0, shape.random().between(0.2f, 0.7f), 0);
            arm.with(materials::bark()).rod(Vec3(0), tip * 1.15f, 0.018f, 3);
            arm.with(materials::straw()).rod(tip, end, 0.006f, 3);
            const Shape charm = arm.at(end).askew(180).with(i % 2 ? materials::steel() : materials::bone());
            if (i % 2)
                charm.extrude({{-0.015f, 0},
                               {-0.01f, -0.22f},
                               {-0.055f, -0.3f},
                               {0, -0.38f},
                               {0.055f, -0.3f},
                               {0.01f, -0.22f},
                               {0.015f, 0}},
                              0.01f);
            else
                charm.lathe({{0, -0.3f}, {0.045f, -0.27f}, {0.018f, -0.2f}, {0.018f, -0.07f}, {0.04f, 0}}, 4);
        }
    }};
}

Prop peckedScarecrow() {
    const auto build = [](Shape& shape) {
        // Coat and head are drawn from `body` too, so the whole figure leans as one.
        const Shape body = shape.turned({3, 0, 4}), pole = finished(body, Finish::weathered);
        pole.rod({0, -0.1f, 0}, {0, 3, 0}, 0.06f, 5);
        pole.rod({-1.25f, 2.62f, 0}, {1.25f, 2.7f, 0}, 0.045f, 5, true);
        const Shape coat = body.with(materials::wool(), rgb(0x585040));
        coat.scaled({1, 1, 0.55f}).lathe({{0.52f, 1.6f}, {0.42f, 2.1f}, {0.48f, 2.68f}, {0.1f, 2.85f}}, 9);
        coat.at({0, 1.75f, 0.26f}).hang({.width = 1.05f, .drop = 0.8f, .folds = 3, .ragged = 0.35f});
        for (const Shape& side : coat.sides()) {
            side.tube({{0.35f, 2.62f, 0}, {0.7f, 2.58f, 0}, {1.05f, 2.62f, 0}}, 0.19f, 6, 0.13f);
            for (int i = 0; i < 6; ++i)
                side.with(materials::straw())
                    .at({1, 2.62f, 0}, {0, 0, -115})
                    .askew(180, 30)
                    .lathe({{0.025f, 0}, {0, 0.45f}}, 3);
        }
        // The profile narrows to 0.1 just above the coat's collar and flares below it, like a sack
        // tied at the neck.
        const Shape head = body.with(materials::burlap()).at({0, 2.85f, 0.05f}, {16, 0, -18});
        head.lathe({{0.24f, -0.12f}, {0.1f, 0.04f}, {0.26f, 0.2f}, {0.29f, 0.42f}, {0.2f, 0.62f}, {0, 0.68f}}, 9);
        for (const Shape& eye : head.tinted(0.01f).sides(0.11f))
            eye.ellipsoid({0, 0.42f, 0.235f}, {0.07f, 0.085f, 0.05f}, 6);
        // The stitches follow the curve of the face: z is 0.25 in the middle and 0.23 at x = 0.1.
        for (const float x : {-0.1f, -0.05f, 0.0f, 0.05f, 0.1f})
            head.tinted(0.03f).slab({x, 0.22f, 0.25f - x * x * 2}, {0.014f, 0.1f, 0.04f});
    };
    // The size spans the crossbar, but the solid only the coat, so the arms do not block.
    return {build, {2.5f, 3.6f, 0.6f}, {standing({0.8f, 3.2f, 0.5f})}};
}

Prop hutches(int columns) {
    constexpr float bay = 1.2f;
    const float width = bay * float(columns);
    return solidProp({width, 2.7f, 1}, [=](Shape& shape) {
        const Shape wood = finished(shape, Finish::weathered).varied(0.35f);
        wood.tinted(0.5f).slab({0, 1.7f, -0.48f}, {width, 2, 0.04f});
        for (const float y : {0.7f, 1.7f, 2.67f}) wood.slab({0, y, 0}, {width + 0.1f, 0.07f, 1.06f});
        // There is one more partition than there are columns. Three columns give edges at -1.8,
        // -0.6, 0.6 and 1.8, and the last has no box to its right, hence the break.
        for (int i = 0; i <= columns; ++i) {
            const Shape edge = wood.at({bay * float(i) - width / 2, 0, 0});
            edge.slab({0, 1.7f, 0}, {0.06f, 1.9f, 0.96f});
            for (const float z : {-0.42f, 0.46f}) edge.slab(standing({0.11f, 2.64f, 0.11f}, {0, 0, z}));
            if (i == columns) break;
            for (const float y : {0.75f, 1.75f}) {
                edge.with(materials::straw()).ellipsoid({bay / 2, y, 0}, {0.5f, 0.12f, 0.42f}, 6);
                // The frame's origin is the hinge. The negative yaw swings the free side out
                // toward +z, and the negative roll lets it sag, by up to about 0.13.
                const Shape door = edge.at({0.06f, y + 0.44f, 0.52f},
                                           {0, -shape.random().between(0, 28), -shape.random().between(0, 7)});
                door.tube({{0, -0.4f, 0}, {1.05f, -0.4f, 0}, {1.05f, 0.4f, 0}, {0, 0.4f, 0}, {0, -0.4f, 0}}, 0.04f, 4);
                for (float x = 0.15f; x < 1; x += 0.15f)
                    door.with(materials::rust()).rod({x, -0.4f, 0}, {x, 0.4f, 0}, 0.01f, 3);
            }
        }
    });
}

}  // namespace art
