/*
 * Shapes dress-shop figures from a few part builders that a whole mannequin and the loose pieces
 * share. The head is a surface computed point by point: headRadius() gives a distance for an angle
 * and a height, and buildHead() samples it into a sheet. mannequin() stacks skirt or pole, torso,
 * arms, head and veil at fixed heights that overlap a little, so moving one part means moving its
 * neighbours.
 */
#include "art/furnishings/mannequins.h"

#include "art/furniture/joinery.h"

namespace art {
namespace {

using namespace materials;

Shape plaster(const Shape& shape) {
    // Dull and a little grimy: a bright glaze would glow in candlelight.
    return shape.with(plain(), rgb(0xcbbca6));
}

/// A bump of `height` at `centre` on the face, `width` radians round the head and `span` up it.
float bump(float angle, float y, Vec2 centre, Vec2 extent, float height) {
    // A bell curve, so `extent` is no hard edge: one extent away 37 percent of the height is left,
    // and two away under 2 percent. Neither extent may be zero.
    const Vec2 d = (Vec2(angle, y) - centre) / extent;
    return height * std::exp(-glm::dot(d, d));
}

/// The radius of the head at height `y` (0 at the chin, 0.48 at the crown), `angle` radians from the nose.
float headRadius(float angle, float y) {
    // An egg, fuller at the crown and narrowing to the jaw.
    const float t = (y - 0.27f) / (y > 0.27f ? 0.21f : 0.27f);
    // Narrows the egg from full width at 0.22 to 0.72 of it at the chin. Halfway, at 0.11, the
    // factor is 0.86.
    const float jaw = y < 0.22f ? glm::mix(0.72f, 1.0f, y / 0.22f) : 1;
    // `t` is -1 at the chin and 1 at the crown, so the radius falls to zero there and the sheet
    // closes. At y = 0.11 it comes to about 0.125. The max() keeps rounding from putting a
    // negative number under the root.
    const float radius = 0.18f * std::sqrt(std::max(0.0f, 1 - t * t)) * jaw;
    const float front = std::max(0.0f, std::cos(angle));
    // The features a plaster cast keeps: brow, sockets, a long nose, lips and chin.
    float relief = bump(std::abs(angle), y, {0, 0.2f}, {0.16f, 0.07f}, 0.05f) * (y < 0.27f ? 1 : 0.6f);
    // Taking the angle without its sign mirrors the face, so one bump at 0.42 radians makes both
    // brows.
    relief += bump(std::abs(angle), y, {0.42f, 0.3f}, {0.34f, 0.035f}, 0.012f);
    relief -= bump(std::abs(angle), y, {0.4f, 0.262f}, {0.2f, 0.03f}, 0.022f);
    relief += bump(std::abs(angle), y, {0, 0.115f}, {0.22f, 0.018f}, 0.01f);
    relief -= bump(std::abs(angle), y, {0, 0.098f}, {0.26f, 0.006f}, 0.006f);
    relief += bump(std::abs(angle), y, {0, 0.045f}, {0.3f, 0.03f}, 0.012f);
    relief -= bump(std::abs(angle), y, {1.25f, 0.22f}, {0.3f, 0.08f}, 0.012f);
    // Squaring `front` fades the features toward the ears and leaves the back of the head plain.
    // At 60 degrees a quarter of the relief remains, and at 1.25 radians, where the last hollow
    // sits, about a tenth.
    return radius + relief * front * front;
}

void buildHead(const Shape& shape) {
    const Shape skin = plaster(shape);
    skin.lathe({{0.09f, 0}, {0.075f, 0.1f}, {0.07f, 0.22f}}, 10);
    skin.at({0, 0.1f, 0.03f}, {-8, 0, 0}).scaled({0.84f, 1, 1}).sheet(28, 20, [](float u, float v) {
        // The nose falls at the middle of the sheet and its seam at the back, where there is no
        // relief to mismatch. The 0.48 must match the crown height in headRadius().
        const float angle = 2 * platform::pi * (u - 0.5f), y = 0.48f * v;
        const float radius = headRadius(angle, y);
        return Vec3(radius * std::sin(angle), y, radius * std::cos(angle));
    });
}

/// It hangs from the shoulder at the origin.
void buildArm(const Shape& shape) {
    const Shape skin = plaster(shape), hand = skin.at({0.08f, -0.92f, 0.17f}, {-15, 0, 0});
    skin.tube({{-0.08f, 0.02f, 0}, {0.03f, -0.08f, 0}, {0.08f, -0.5f, -0.02f}, {0.08f, -0.94f, 0.17f}}, 0.085f, 5,
              0.04f);
    hand.ellipsoid({0, -0.07f, 0}, {0.03f, 0.1f, 0.065f}, 4);
    // The fingers fan out: the outer ones leave the palm at 0.036 and end at 0.077.
    for (float z : {-0.045f, -0.015f, 0.015f, 0.045f})
        hand.rod({0, -0.09f, z * 0.8f}, {-0.03f, -0.28f, z * 1.7f}, 0.014f, 3);
}

void buildSkirt(const Shape& cloth) {
    cloth.sheet(18, 3, [](float u, float v) {
        const float angle = u * 2 * platform::pi, fall = 1 - v;
        // With 18 steps round the skirt and nine folds, the cosine is 1 and -1 by turns, so crest
        // and hollow land on successive columns. A sine would be zero at all of them.
        const float radius = 0.2f + 0.34f * std::sqrt(fall) + 0.06f * fall * std::cos(angle * 9);
        return Vec3(radius * std::sin(angle), glm::mix(0.03f, 1.8f, v), radius * std::cos(angle) * 0.8f);
    });
}

void buildPole(const Shape& shape) {
    shape.with(darkWood()).lathe({{0.42f, 0}, {0.4f, 0.06f}, {0.1f, 0.14f}, {0.04f, 0.4f}, {0.04f, 1.35f}}, 8);
    plaster(shape).scaled({1, 1, 0.72f}).lathe({{0, 1.3f}, {0.3f, 1.32f}, {0.3f, 1.52f}, {0.2f, 1.8f}}, 10);
}

}  // namespace

Prop mannequin(const Mannequin& figure) {
    return solidProp({0.8f, 3, 0.7f}, [=](Shape& shape) {
        const Shape body = figure.dress ? shape.with(linen(), *figure.dress) : plaster(shape);
        // The skirt takes the dressed shape, while the pole picks its own materials and so gets
        // the plain one.
        figure.dress ? buildSkirt(body) : buildPole(shape);
        body.scaled({1, 1, 0.66f})
            .lathe({{0.2f, 1.76f}, {0.24f, 1.98f}, {0.3f, 2.2f}, {0.33f, 2.38f}, {0.1f, 2.5f}, {0, 2.5f}}, 10);
        body.ellipsoid({0, 2.16f, 0.1f}, {0.24f, 0.14f, 0.15f}, 6);
        const auto shoulders = shape.at({0, 2.36f, 0}).sides(0.33f);
        for (int side : {0, 1}) {
            // The arm hangs along -y, so a negative turn about x swings the hand toward +z. Zero
            // still draws an arm, straight down.
            if (figure.reach[side] >= 0) buildArm(shoulders[std::size_t(side)].turned({-figure.reach[side], 0, 0}));
        }
        // Without a head a short iron stub shows, and the return skips the veil too.
        if (!figure.head) return shape.with(iron()).cylinder({0, 2.48f, 0}, 0.03f, 0.2f, 5);
        // Head and veil share this frame, so the veil follows `headTurn`. It lies 0.06 below the
        // top of the torso, which keeps the joint covered when the head turns.
        const Shape neck = shape.at({0, 2.44f, 0}, figure.headTurn);
        buildHead(neck);
        if (figure.veil)
            neck.with(lace()).lathe({{0.5f, -0.75f}, {0.42f, -0.05f}, {0.24f, 0.42f}, {0.15f, 0.57f}, {0, 0.61f}}, 9);
    });
}

Prop mannequinHead() {
    return {[](Shape& shape) { buildHead(shape.askew(25, 4)); }};
}

Prop mannequinArms(int count) {
    return {[=](Shape& shape) {
        // Read from the end: the arm is flipped hand upward, set askew about its own shoulder,
        // moved 0.2 out, then swung round the middle, so the arms scatter in a ring.
        for (int i = 0; i < count; ++i) buildArm(shape.askew(180).at({0.2f, 0, 0}).askew(180, 22).turned({180, 0, 0}));
    }};
}

Prop sewingMachine() {
    return {[](Shape& shape) {
        const Shape body = shape.with(iron());
        shape.with(darkWood()).box({0, 0.05f, 0}, {1, 0.1f, 0.45f});
        body.tube(curve({{-0.28f, 0.1f, 0}, {-0.26f, 0.42f, 0}, {0, 0.48f, 0}, {0.3f, 0.48f, 0}}, 2), 0.1f, 6, 0.06f);
        body.box({0.32f, 0.42f, 0}, {0.12f, 0.3f, 0.14f});
        shape.with(brass()).rod({0.32f, 0.1f, 0}, {0.32f, 0.66f, 0}, 0.012f, 3);
        shape.with(brass()).at({-0.42f, 0.42f, 0}, {0, 90, 0}).tube(arc(Vec3(0), Vec2(0.16f)), 0.025f, 4);
        // The cloth lies 0.01 above the wooden base, which ends at 0.1.
        shape.with(linen())
            .at({0.3f, 0.11f, 0.2f})
            .drape({.top = {0.5f, 0.65f}, .drop = 0.1f, .rumple = 0.02f, .around = 12});
    }};
}

}  // namespace art
