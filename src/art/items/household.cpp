/*
 * Builds the household items out of simple solids. Each function returns a Prop that pairs a
 * drawing function with the item's size, so the two have to be changed together. Round bodies are
 * lathed from outlines of radius and height, and long ones are drawn upright and then laid down
 * with lying().
 */
#include "art/items/finish.h"
#include "art/items/items.h"

namespace art::items {

Prop blueVase() {
    const auto build = [](Shape& pen) {
        constexpr int sides = 18;
        const Shape white = metal(pen, 0xf0f0ea), blue = metal(pen, 0x2c4fb0);
        // Each band starts at the point where the one before it ended, such as {0.205, 0.3}, so
        // the colours meet without a gap. Move such a point in both outlines.
        blue.lathe({{0, 0}, {0.12f, 0}, {0.11f, 0.05f}}, sides);
        white.lathe({{0.11f, 0.05f}, {0.18f, 0.2f}, {0.205f, 0.3f}}, sides);
        blue.lathe({{0.205f, 0.3f}, {0.2f, 0.39f}}, sides);
        white.lathe({{0.2f, 0.39f}, {0.15f, 0.48f}, {0.075f, 0.55f}, {0.075f, 0.64f}}, sides);
        // The outline turns inward at the rim and drops from 0.72 to 0.56 on the axis, which makes
        // the mouth hollow.
        blue.lathe({{0.075f, 0.64f}, {0.125f, 0.72f}, {0.1f, 0.72f}, {0, 0.56f}}, sides);
    };
    return {build, {0.41f, 0.72f, 0.41f}};
}

Prop clayJug() {
    const auto build = [](Shape& pen) {
        const Shape clay = matt(pen, 0xc07040), glaze = metal(pen, 0x5c9058);
        clay.lathe({{0, 0}, {0.14f, 0}, {0.21f, 0.13f}, {0.225f, 0.26f}}, 18);
        // As in the vase, the last point lies below the rim, here 0.4 against 0.58, so that the
        // jug is open at the top.
        glaze.lathe({{0.225f, 0.26f}, {0.19f, 0.37f}, {0.1f, 0.46f}, {0.13f, 0.58f}, {0.105f, 0.58f}, {0, 0.4f}}, 18);
        for (const Shape& side : glaze.sides()) {
            side.tube(curve({{0.1f, 0.52f, 0}, {0.23f, 0.5f, 0}, {0.2f, 0.33f, 0}}), 0.022f, 6);
        }
    };
    return {build, {0.48f, 0.58f, 0.45f}};
}

Prop melon() {
    const auto build = [](Shape& pen) {
        constexpr int stripes = 18;
        // The height equals the fruit's radius, so it rests on the ground.
        const Shape fruit = lying(pen, 0.26f);
        for (int stripe = 0; stripe < stripes; ++stripe) {
            metal(fruit, stripe % 2 ? 0x8cbc58 : 0x24622a).sheet(12, 1, [stripe](float u, float v) {
                const float along = u * platform::pi;
                // The wobble depends on u alone, so the edge of a stripe at v = 1 is exactly the
                // edge of the next at v = 0. With 18 stripes each covers 20 degrees, and the even
                // count lets the two greens alternate all the way round.
                const float round = (float(stripe) + v + 0.25f * std::sin(19 * u)) * 2 * platform::pi / stripes;
                return Vec3(0.26f * std::sin(along) * std::cos(round), -0.34f * std::cos(along),
                            0.26f * std::sin(along) * std::sin(round));
            });
        }
        metal(fruit, 0x7a6a30).tube({{0, 0.33f, 0}, {0.01f, 0.38f, 0}, {0.05f, 0.4f, 0}}, 0.016f, 4);
    };
    return {build, {0.52f, 0.52f, 0.72f}};
}

Prop meat() {
    const auto build = [](Shape& pen) {
        // The stretch makes the joint wider than it is high: a radius of 0.16 gives 0.4 across and
        // 0.32 up.
        const Shape joint = lying(pen, 0.16f).scaled({1.25f, 1, 1});
        joint.with(sheen(materials::flesh(), 0.5f))
            .lathe({{0.04f, -0.18f}, {0.09f, -0.08f}, {0.155f, 0.1f}, {0.16f, 0.24f}, {0.135f, 0.33f}, {0, 0.35f}}, 9);
        const Shape bone = matt(joint, cream);
        // The meat runs from -0.18 to 0.35, so the bone sticks out by 0.15 at the thin end and by
        // only 0.02 at the thick one.
        bone.rod({0, -0.33f, 0}, {0, 0.37f, 0}, 0.032f, 6, true);
        for (const Shape& side : bone.sides(0.03f)) side.ellipsoid({0, -0.34f, 0}, Vec3(0.042f), 6);
    };
    return {build, {0.4f, 0.32f, 0.76f}};
}

/// Sitting, with one eye gone.
Prop teddy() {
    const auto build = [](Shape& pen) {
        const Shape plush = pen.with(sheen(materials::velvet(), 0), rgb(0xd09858)), pad = plush.tinted(1.25f);
        plush.ellipsoid({0, 0.22f, -0.04f}, {0.18f, 0.22f, 0.16f}, 8);
        // The face and ears are drawn from this tilted frame, so they stay in place on the head
        // when its pose changes.
        const Shape head = plush.at({0, 0.54f, -0.02f}, {6, 0, 12});
        head.ellipsoid(Vec3(0), {0.17f, 0.15f, 0.145f}, 8);
        matt(head, 0xe8cfa0).ellipsoid({0, -0.04f, 0.125f}, {0.07f, 0.055f, 0.06f}, 6);
        matt(head, black).ellipsoid({0, -0.02f, 0.18f}, Vec3(0.022f), 4);
        matt(head, black).ellipsoid({0.065f, 0.04f, 0.125f}, Vec3(0.022f), 5);
        // Two thin bars leaning opposite ways cross where the second eye would be, at the mirrored
        // x of -0.065.
        for (const float lean : {-45.0f, 45.0f}) {
            matt(head, black).at({-0.065f, 0.04f, 0.13f}, {0, -20, lean}).slab(Vec3(0), {0.065f, 0.01f, 0.012f});
        }
        for (const Shape& side : head.sides(0.125f)) side.ellipsoid({0, 0.125f, 0}, {0.06f, 0.06f, 0.03f}, 6);
        for (const Shape& side : pad.sides()) {
            side.aimed({0.2f, 0.27f, 0.03f}, {0.27f, 0.1f, 0.14f}).ellipsoid(Vec3(0), {0.06f, 0.15f, 0.06f}, 6);
            side.aimed({0.13f, 0.075f, 0.13f}, {0.22f, 0.075f, 0.3f}).ellipsoid(Vec3(0), {0.075f, 0.16f, 0.075f}, 6);
            // The triangle has its point at x = 0, so the halves meet in a bow at the neck.
            matt(side, red).at({0, 0.39f, 0.11f}).extrude({{0, 0}, {0.09f, -0.05f}, {0.09f, 0.04f}}, 0.03f);
        }
    };
    return {build, {0.56f, 0.72f, 0.5f}};
}

Prop book() {
    const auto build = [](Shape& pen) {
        const Shape cover = matt(pen, 0xa82420), gilt = metal(pen, brass);
        matt(pen, cream).slab({0, 0.07f, 0}, {0.42f, 0.1f, 0.56f});
        // The boards fill 0 to 0.024 and 0.116 to 0.14, and the pages 0.02 to 0.12; the overlap of
        // 0.004 leaves no slit between them.
        for (const float y : {0.012f, 0.128f}) cover.box({0, y, 0}, {0.46f, 0.024f, 0.6f}, 0.008f);
        cover.at({0.22f, 0.07f, 0}).scaled({0.5f, 1, 1}).rod({0, 0, -0.3f}, {0, 0, 0.3f}, 0.07f, 8, true);
        // The flattened spine reaches x = 0.255 and these bands 0.26, so they stand out from it
        // slightly.
        for (const float z : {-0.2f, 0.2f}) gilt.slab({0.235f, 0.07f, z}, {0.05f, 0.12f, 0.03f});
        for (const Shape& corner : gilt.corners(0.21f, 0.28f)) {
            lying(corner, 0.141f).extrude({{0, 0}, {-0.09f, 0}, {0, -0.09f}}, 0.004f);
        }
        // Four steps turn the arc into a diamond. Its height of 0.141 is just above the board's
        // top at 0.14.
        faceUp(gilt, 0.141f).tube(arc(Vec3(0), {0.1f, 0.14f}, 0, 360, 4), 0.012f, 3);
    };
    return {build, {0.5f, 0.14f, 0.6f}};
}

/// An open sack with a crow stencilled on it.
Prop birdSeed() {
    const auto build = [](Shape& pen) {
        const Shape sack = pen.scaled({1, 1, 0.75f});
        sack.with(sheen(materials::linen(), 0), rgb(0xe8d8b0))
            .lathe({{0, 0},
                    {0.18f, 0},
                    {0.22f, 0.08f},
                    {0.21f, 0.36f},
                    {0.18f, 0.42f},
                    {0.23f, 0.43f},
                    {0.21f, 0.5f},
                    {0.17f, 0.47f}});
        matt(sack, 0xe0a828).lathe({{0.18f, 0.47f}, {0.09f, 0.53f}, {0, 0.55f}});
        for (int grain = 0; grain < 14; ++grain) {
            // Successive grains lie 137.5 degrees apart and a little further out, which scatters
            // them without visible rows. Their height falls with the distance to follow the heap,
            // from about 0.547 at 0.03 to 0.493 at 0.16.
            const float out = 0.03f + 0.01f * float(grain);
            matt(sack, grain % 2 ? black : cream)
                .turned({0, 137.5f * float(grain), 0})
                .slab({out, 0.56f - 0.42f * out, 0}, {0.03f, 0.016f, 0.018f}, face::bottom);
        }
        // Drawn from `pen` and not from the squashed `sack`, so z is a true distance: at this
        // height the sack's radius of about 0.215 times 0.75 gives a front near 0.16.
        matt(pen, black)
            .at({0, 0.22f, 0.16f})
            .extrude({{-0.11f, -0.06f},
                      {-0.02f, -0.04f},
                      {-0.01f, -0.1f},
                      {0.01f, -0.1f},
                      {0.015f, -0.04f},
                      {0.06f, 0},
                      {0.07f, 0.05f},
                      {0.12f, 0.06f},
                      {0.05f, 0.1f},
                      {0.01f, 0.05f},
                      {-0.04f, 0.02f}},
                     0.02f);
    };
    return {build, {0.46f, 0.56f, 0.35f}};
}

}  // namespace art::items
