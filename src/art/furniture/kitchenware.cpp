/*
 * Makes the small things of a kitchen as props, each a function that draws the piece paired with
 * the size it takes up. Most pieces are profiles lathed about the y axis and standing on y = 0,
 * with tubes for handles and spouts. Random sizes and colours are drawn from the Shape while the
 * piece is built, but the size is fixed beforehand, so the two must be kept in step by hand. A
 * place setting is composed from the plate and cup made here.
 */
#include "art/furniture/clutter.h"

namespace art {

using platform::Random;

namespace {

Color oneOf(Random& random, std::initializer_list<std::uint32_t> colours) {
    // An initializer_list has no index operator, hence begin(). The list must not be empty.
    return rgb(colours.begin()[random.range(0, int(colours.size()))]);
}

/// Crockery, glass and tinware share one glossy material, so that a laid table or a full shelf is drawn at once.
Shape glazed(const Shape& shape, Color tint = rgb(0xe8e2d2)) {
    return shape.with(materials::porcelain(), tint);
}

void ear(const Shape& shape, Vec3 centre, Vec2 radii, float thickness) {
    // Half a loop from bottom to top that bulges toward +x, so `centre` belongs at the wall and
    // the two ends lie radii.y below and above it.
    shape.tube(arc(centre, radii, -90, 90, 3), thickness, 3);
}

/// A paper band round a tin or jar.
void label(const Shape& shape, float radius, float from, float to, int sides) {
    // A float, so that the divisions below give fractions: if there were four labels, strip 2
    // would take 0.5 to 0.75 of the picture's height.
    const auto strip = float(shape.random().range(0, materials::labelCount));
    shape.with(materials::labels())
        .mapped({0, strip / materials::labelCount}, {1, (strip + 1) / materials::labelCount})
        .lathe({{radius, from}, {radius, to}}, sides);
}

}  // namespace

Prop bottle() {
    return {[](Shape& shape) {
                // The upper limits match the size below: 0.56 high, and twice 0.08 across. Raise
                // them together.
                const float h = shape.random().between(0.42f, 0.56f), r = shape.random().between(0.065f, 0.08f);
                glazed(shape, oneOf(shape.random(), {0x24402a, 0x4a2c14, 0x35503f}))
                    .lathe({{r, 0}, {r, h * 0.56f}, {0.028f, h * 0.74f}, {0.026f, h}, {0, h}}, 6);
                if (shape.random().chance(0.6f))
                    glazed(shape, rgb(0x9c8c68)).lathe({{r + 0.004f, h * 0.18f}, {r + 0.004f, h * 0.4f}}, 6);
            },
            {0.16f, 0.56f, 0.16f}};
}

Prop jar() {
    return {[](Shape& shape) {
                const float h = shape.random().between(0.24f, 0.36f), r = shape.random().between(0.09f, 0.12f);
                glazed(shape, oneOf(shape.random(), {0x6a2420, 0x8a6a24, 0x4e5a2c, 0x3a2030, 0x96805a}))
                    .lathe({{r, 0}, {r, h * 0.72f}, {r * 0.72f, h * 0.87f}}, 6);
                // The lid starts at 0.85 of the height, below the open end of the glass at 0.87,
                // and is wider there, so no gap shows.
                glazed(shape, rgb(0x8a8068)).lathe({{r * 0.82f, h * 0.85f}, {r * 0.82f, h}, {0, h}}, 6);
                // The band lies where the wall is straight, a little proud of it, and has the same
                // six sides; with another count the corners of the glass would poke through.
                if (shape.random().chance(0.4f)) label(shape, r + 0.004f, h * 0.2f, h * 0.55f, 6);
            },
            {0.24f, 0.36f, 0.24f}};
}

Prop tin() {
    return {[](Shape& shape) {
                const float h = shape.random().between(0.15f, 0.26f), r = shape.random().between(0.08f, 0.11f);
                // This band is the whole wall of the tin, with nothing behind it, so it has to run
                // from the floor to the lid.
                label(shape, r, 0, h, 7);
                glazed(shape, rgb(0x70685c)).lathe({{r, h}, {r * 0.88f, h + 0.012f}, {0, h}}, 7);
            },
            {0.22f, 0.26f, 0.22f}};
}

Prop plate() {
    return plateStack(1);
}

Prop plateStack(int count) {
    // Plates rise by 0.028 and the last rim adds 0.01: four plates end at 0.122, which is the
    // fourth one's offset of 0.084 plus its rim at 0.038. The count should be at least 1, as the
    // bottom plate is drawn regardless.
    const float top = 0.028f * float(count) + 0.01f;
    return {[=](Shape& shape) {
                const Shape china = glazed(shape);
                china.tinted(0.8f).lathe({{0.13f, 0}, {0.22f, 0.038f}}, 10);
                // Plates above the first are only rims, since their middles are hidden in the
                // stack. Each starts at the height where the one below ends; the face of the top
                // plate follows after the loop.
                for (int i = 1; i < count; ++i) {
                    china.at({0, 0.028f * float(i), 0})
                        .varied(0.35f)
                        .lathe({{0.22f, 0.01f}, {0.195f, 0.018f}, {0.22f, 0.038f}}, 10);
                }
                china.tinted(rgb(0x8094b4)).lathe({{0.22f, top}, {0.17f, top - 0.012f}}, 10);
                china.lathe({{0.17f, top - 0.012f}, {0, top - 0.02f}}, 10);
            },
            {0.44f, top, 0.44f}};
}

Prop bowl() {
    return {[](Shape& shape) {
                // One profile goes up the outside, over the rim and down the inside to the middle,
                // which gives the wall its thickness.
                glazed(shape, oneOf(shape.random(), {0xe8e2d2, 0xa07c50, 0xb8c0b8}))
                    .lathe({{0.08f, 0}, {0.17f, 0.06f}, {0.21f, 0.15f}, {0.14f, 0.06f}, {0, 0.03f}}, 9);
            },
            {0.42f, 0.15f, 0.42f}};
}

Prop cup() {
    return {[](Shape& shape) {
                glazed(shape).lathe({{0.04f, 0}, {0.07f, 0.05f}, {0.076f, 0.13f}}, 7);
                glazed(shape, rgb(0x9c8c70)).lathe({{0.076f, 0.13f}, {0, 0.04f}}, 7);
                ear(glazed(shape), {0.065f, 0.075f, 0}, {0.06f, 0.035f}, 0.012f);
            },
            {0.2f, 0.13f, 0.15f}};
}

Prop jug() {
    return {[](Shape& shape) {
                glazed(shape).lathe({{0.1f, 0}, {0.16f, 0.13f}, {0.14f, 0.26f}, {0.08f, 0.38f}, {0.11f, 0.5f}}, 8);
                // A dark cone stands in for the hollow. It narrows faster than the neck: at 0.38
                // it is about 0.03 wide from the axis, where the neck is 0.08.
                glazed(shape).tinted(0.4f).lathe({{0.11f, 0.5f}, {0, 0.34f}}, 8);
                // Both ends start inside the wall, so the open ends of the tube are hidden.
                glazed(shape).tube(
                    curve({{0.08f, 0.45f, 0}, {0.22f, 0.42f, 0}, {0.23f, 0.28f, 0}, {0.13f, 0.17f, 0}}, 2), 0.018f, 3);
            },
            {0.42f, 0.5f, 0.32f}};
}

Prop vase() {
    return {
        [](Shape& shape) {
            // Kept in a variable so that the inside gets the same colour as the outside; a second
            // oneOf could pick another.
            const Shape china = glazed(shape, oneOf(shape.random(), {0x7088a8, 0xd8ccb0, 0x58705c}));
            china.lathe({{0.1f, 0}, {0.07f, 0.06f}, {0.17f, 0.3f}, {0.15f, 0.42f}, {0.06f, 0.52f}, {0.1f, 0.64f}}, 8);
            china.tinted(0.3f).lathe({{0.1f, 0.64f}, {0, 0.5f}}, 8);
        },
        {0.34f, 0.64f, 0.34f}};
}

Prop cookingPot() {
    return {[](Shape& shape) {
                const Shape iron = shape.with(materials::iron());
                iron.lathe({{0.18f, 0},
                            {0.25f, 0.08f},
                            {0.24f, 0.29f},
                            {0.265f, 0.32f},
                            {0.22f, 0.31f},
                            {0.21f, 0.14f},
                            {0, 0.14f}},
                           9);
                // The quarter turn lays the ears level, one sticking out on either side.
                for (const Shape& side : iron.sides(0.23f))
                    ear(side.at({0, 0.26f, 0}, {90, 0, 0}), Vec3(0), {0.11f, 0.07f}, 0.016f);
            },
            {0.68f, 0.32f, 0.53f}};
}

Prop fryingPan() {
    return {[](Shape& shape) {
                const Shape iron = shape.with(materials::iron());
                // Starts on the axis, unlike the pot, so the underside is closed as well.
                iron.lathe({{0, 0}, {0.2f, 0}, {0.25f, 0.08f}, {0.19f, 0.02f}, {0, 0.02f}}, 10);
                iron.bar({0.23f, 0.06f, 0}, {0.62f, 0.11f, 0}, {0.06f, 0.025f});
            },
            {0.87f, 0.12f, 0.5f}};
}

Prop coffeePot() {
    return {[](Shape& shape) {
                const Shape body = glazed(shape, oneOf(shape.random(), {0x9a5a34, 0x5a7490, 0xd8d0b8}));
                body.lathe({{0.17f, 0}, {0.17f, 0.06f}, {0.1f, 0.32f}, {0.02f, 0.37f}, {0.035f, 0.41f}, {0, 0.42f}}, 8);
                // The spout reaches 0.29 to one side and the handle 0.27 to the other, which makes
                // up the width of 0.56.
                body.tube({{-0.13f, 0.08f, 0}, {-0.21f, 0.16f, 0}, {-0.23f, 0.28f, 0}, {-0.29f, 0.32f, 0}}, 0.04f, 4,
                          0.018f);
                ear(body.tinted(0.25f), {0.11f, 0.19f, 0}, {0.16f, 0.11f}, 0.018f);
            },
            {0.56f, 0.42f, 0.34f}};
}

Prop placeSetting() {
    return {[](Shape& shape) {
                shape.add(plate());
                shape.at({-0.33f, 0, -0.24f}).askew(180).add(cup());
                for (const Shape& side : glazed(shape, rgb(0x8c8a84)).sides(0.29f)) {
                    // The order matters: askew swings the piece about the upright axis before the
                    // last turn lays its outline flat, with the omitted back toward the table.
                    side.at({0, 0.008f, 0.04f})
                        .askew(14)
                        .turned({-90, 0, 0})
                        .extrude({{-0.018f, -0.17f},
                                  {0.018f, -0.17f},
                                  {0.007f, 0.02f},
                                  {0.028f, 0.07f},
                                  {0.012f, 0.19f},
                                  {-0.016f, 0.19f}},
                                 0.012f, face::back);
                }
            },
            {0.8f, 0.13f, 0.6f}};
}

}  // namespace art
