/*
 * Builds rectangular and round tables and a workbench. The rectangular ones share `topAndLegs`,
 * which turns the size and the leg offset into solids that leave the space underneath open. The
 * same leg offset goes to the drawing lambda, so what is seen and what is solid stay in line. The
 * lambdas copy their settings and don't depend on the caller's object afterward.
 */
#include "art/furniture/tables.h"

namespace art {

namespace {

constexpr float apronHeight = 0.2f, topThickness = 0.08f;

// One solid covers top and apron together, and four posts reach from the floor to its underside.
// For the workbench, 1.45 high, that underside is at 1.17. `size.y` must exceed 0.28, or the posts
// have no height.
std::vector<Bounds> topAndLegs(Vec3 size, Vec2 leg) {
    const float under = size.y - apronHeight - topThickness;
    std::vector<Bounds> solids{standing({size.x, size.y - under, size.z}, {0, under, 0})};
    for (const float x : {-leg.x, leg.x}) {
        for (const float z : {-leg.y, leg.y}) solids.push_back(standing({0.14f, under, 0.14f}, {x, 0, z}));
    }
    return solids;
}

}  // namespace

Prop table(const Table& table) {
    const Vec3 size{table.top.x, table.height, table.top.y};
    // The legs are centred 0.19 in from each edge, for the drawing and for the solids.
    const Vec2 leg = table.top * 0.5f - 0.19f;
    const auto build = [=](Shape& shape) {
        const Shape wood = finished(shape, table.finish);
        const float under = table.height - topThickness, radius = size.x * size.z > 2.5f ? 0.09f : 0.06f;
        for (const Shape& corner : wood.corners(leg.x, leg.y)) {
            table.turnedLegs ? turnedLeg(corner, under, radius) : taperedLeg(corner, under, radius);
        }
        // The cloth hides the apron and the top, so the lambda draws it and stops. The legs are
        // already in place because they show below the hem.
        if (table.cloth) {
            return shape.with(materials::linen(), *table.cloth)
                .at({0, table.height - 0.01f, 0})
                .drape({.top = table.top, .drop = 0.45f, .folds = 0.05f, .around = 54});
        }
        wood.tinted(0.85f).slab({0, under - apronHeight / 2, 0}, {2 * leg.x + 0.06f, apronHeight, 2 * leg.y + 0.06f},
                                face::top);
        mouldedTop(wood, table.top, table.height, topThickness);
    };
    return {build, size, topAndLegs(size, leg)};
}

Prop roundTable(const RoundTable& table) {
    const float r = table.radius, h = table.height;
    const auto build = [=](Shape& shape) {
        const Shape wood = finished(shape, table.finish);
        wood.lathe({{0, h - 0.08f}, {r - 0.05f, h - 0.08f}, {r, h - 0.03f}, {r - 0.02f, h}}, 14);
        wood.lathe({{r - 0.02f, h}, {0, h}}, 14);
        // The lower part of the stem has fixed heights and the upper part is measured down from
        // `h`. The table must be higher than 0.9, or the profile would turn back on itself between
        // 0.64 and `h - 0.26`.
        wood.lathe({{0, 0.2f},
                    {0.11f, 0.26f},
                    {0.11f, 0.42f},
                    {0.06f, 0.48f},
                    {0.14f, 0.64f},
                    {0.055f, h - 0.26f},
                    {0.12f, h - 0.08f}},
                   7);
        const float x = r * 0.85f;
        for (const float yaw : {30.0f, 150.0f, 270.0f}) {
            wood.turned({0, yaw, 0})
                .extrude({{0.08f, 0.26f},
                          {x * 0.45f, 0.22f},
                          {x * 0.75f, 0},
                          {x, 0},
                          {x, 0.06f},
                          {x * 0.82f, 0.09f},
                          {x * 0.55f, 0.34f},
                          {0.08f, 0.42f}},
                         0.07f);
        }
    };
    // Squares stand in for round shapes: the top's solid has its flats at 0.85 of the radius and
    // its corners at about 1.2. The stem and feet share a block half as wide as the table.
    return {
        build, {2 * r, h, 2 * r}, {standing({r * 1.7f, 0.1f, r * 1.7f}, {0, h - 0.1f, 0}), standing({r, h - 0.1f, r})}};
}

Prop workbench(float width) {
    const Vec3 size{width, 1.45f, 1.4f};
    const Vec2 leg{width / 2 - 0.35f, 0.52f};
    const auto build = [=](Shape& shape) {
        const Shape wood = finished(shape, Finish::oak).varied(0.3f), iron = shape.with(materials::iron());
        // Three planks of 0.46 at a pitch of 0.47 leave gaps of 0.01 and make up the depth of 1.4.
        // The same loop lays the lower shelf, with z drawn in to 0.75 so that it fits between the
        // legs.
        for (const float z : {-0.47f, 0.0f, 0.47f}) {
            wood.box({shape.random().spread(0.03f), 1.38f, z}, {width, 0.14f, 0.46f}, 0.025f);
            wood.slab({0, 0.37f, z * 0.75f}, {2 * leg.x + 0.1f, 0.06f, 0.32f});
        }
        // The posts end at 1.31, the underside of the planks, so their hidden top and bottom faces
        // are left out.
        for (const Shape& corner : wood.corners(leg.x, leg.y))
            corner.slab(standing({0.18f, 1.31f, 0.18f}), face::top | face::bottom);
        for (const Shape& side : wood.sides(leg.x)) {
            for (const float y : {0.27f, 1.22f}) side.slab({0, y, 0}, {0.12f, 0.16f, 1.36f});
            side.bar({0, 0.7f, leg.y}, {-0.6f, 1.31f, leg.y}, {0.08f, 0.1f});
        }
        // The turn points the vice's x toward the front of the bench. The jaws then open along the
        // bench, and the screw and its handle stick out over the front edge.
        const Shape vice = iron.at({leg.x - 0.3f, size.y, 0.62f}, {0, -90, 0});
        for (const Shape& jaw : vice.sides(0.03f))
            jaw.extrude({{0, 0}, {0.17f, 0}, {0.16f, 0.18f}, {0.06f, 0.3f}, {0, 0.3f}, {0, 0.22f}, {0.05f, 0.14f}},
                        0.22f);
        vice.rod({-0.2f, 0.08f, 0}, {0.34f, 0.08f, 0}, 0.035f, 5, true);
        vice.rod({0.3f, 0.18f, 0.04f}, {0.3f, -0.22f, -0.12f}, 0.015f, 4);
    };
    Prop prop{build, size, topAndLegs(size, leg)};
    // This block fills the space from the floor to 0.4, the upper face of the lower shelf, so
    // things can rest on the shelf but not pass beneath it.
    prop.solids.push_back(standing({2 * leg.x, 0.4f, 2 * leg.y}));
    return prop;
}

}  // namespace art
