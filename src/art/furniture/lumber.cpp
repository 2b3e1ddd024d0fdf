/*
 * Builds props of stored goods, rough timber and sheeted furniture. Each public function fixes the
 * prop's extents when it is called and leaves the drawing to a lambda that works on a Shape. The
 * lambda captures sizes and arguments by copy, so it may outlive the call. Random detail is drawn
 * from `shape.random()` inside the lambda, so the solids are settled before those draws and can't
 * depend on them. `trunkSection` and `dustSheet` hold the geometry that `trunk` and `dustSheeted`
 * feed with their own dimensions.
 */
#include "art/furniture/lumber.h"

namespace art {

using platform::Random;

namespace {

/// The end of a domed trunk, `grow` larger all round.
Outline trunkSection(float grow) {
    // The floor edge stays at y = 0 whatever `grow` is, so a larger section wraps the trunk
    // without dipping below the ground. These two points run left to right and the arc returns
    // from right to left, which keeps the loop from crossing itself. With `grow` at 0 the crown is
    // at 0.84 + 0.3 = 1.14.
    Outline outline{{-0.5f - grow, 0}, {0.5f + grow, 0}};
    for (const Vec3& point : arc({0, 0.84f, 0}, Vec2(0.5f, 0.3f) + grow, 0, 180, 6)) outline.emplace_back(point);
    return outline;
}

/// A cloth to the floor over whatever has the given height at each share (-1 to 1) of its half width and depth.
void dustSheet(const Shape& shape, Vec2 plan, const std::function<float(Vec2)>& heightAt) {
    // Shares up to 1 lie on top. Beyond that, 1.08 is the fold just past the edge and 1.2 is the
    // hem, so the 0.1 test on `fall` tells the two apart.
    constexpr std::array<float, 13> steps{-1.2f, -1.08f, -1,    -0.85f, -0.62f, -0.4f, 0,
                                          0.4f,  0.62f,  0.85f, 1,      1.08f,  1.2f};
    constexpr int last = int(steps.size()) - 1;
    Random& random = shape.random();
    shape.with(materials::linen(), rgb(0xe0dcd4)).sheet(last, last, [&](float u, float v) {
        // Rounding turns the fractions back into grid indices despite float error: u = 0.25 gives
        // i = 3. u walks the depth and v the width.
        const long i = std::lround(u * last), j = std::lround(v * last);
        // `on` is the nearest point still on the furniture. Inside the edge it equals `step`, so
        // `over` is exactly zero there and the test of `fall` against 0 is sound.
        const Vec2 step{steps[std::size_t(j)], steps[std::size_t(i)]}, on = glm::clamp(step, -1.0f, 1.0f);
        const Vec2 over = step - on;
        const float fall = std::max(std::abs(over.x), std::abs(over.y)), height = heightAt(on);
        if (fall == 0) return Vec3(on.x * plan.x / 2, height + random.spread(0.02f), on.y * plan.y / 2);
        const bool hem = fall > 0.1f;
        // The pleat follows the index that runs along the edge the cloth hangs from, and cycles
        // through 0, 1 and 2. The hem thus swings out by 0.06, 0.18 or 0.3 before the random part,
        // while the fold above it moves less.
        const auto pleat = float((std::abs(over.x) > std::abs(over.y) ? i : j) % 3);
        const float swing = hem ? 0.06f + 0.12f * pleat + random.spread(0.04f) : 0.04f + 0.04f * pleat;
        // `over` can't be zero here, because the top has already returned, so `normalize` has a
        // direction to work with. At a corner it points diagonally outward.
        const Vec2 place = on * plan * 0.5f + glm::normalize(over) * swing;
        return Vec3(place.x, hem ? 0.01f : height - 0.22f, place.y);
    });
}

}  // namespace

Prop trunk(Finish finish) {
    return solidProp({1.9f, 1.14f, 1}, [=](Shape& shape) {
        const Shape wood = finished(shape, finish), iron = shape.with(materials::iron());
        wood.turned({0, 90, 0}).extrude(trunkSection(0), 1.86f);
        for (const float x : {-0.9f, -0.4f, 0.4f, 0.9f}) {
            const Shape band = iron.at({x, 0, 0}, {0, 90, 0});
            std::vector<Path> edges;
            // Each pair is an offset along the trunk and a growth of the section. The outer edges
            // sink 0.03 into the wood and the middle ones stand 0.018 proud, so the band has
            // sloping sides and no visible gap beneath it.
            for (const Vec2& edge :
                 {Vec2(-0.06f, -0.03f), Vec2(-0.05f, 0.018f), Vec2(0.05f, 0.018f), Vec2(0.06f, -0.03f)}) {
                const Outline section = trunkSection(edge.y);
                Path& row = edges.emplace_back();
                // Starting at 1 and wrapping round leads from the right foot over the dome to the
                // left foot, and leaves out the edge along the floor. `row` points into `edges`,
                // so it is good only until the next `emplace_back`.
                for (std::size_t i = 1; i <= section.size(); ++i) row.emplace_back(section[i % section.size()], edge.x);
            }
            band.loft(edges, 40);
        }
        // The upper moulding ends at 0.76 + 0.08 = 0.84, where the dome springs from the straight
        // sides.
        for (const float y : {0.0f, 0.76f})
            iron.moulding({{0, 0}, {0.012f, 0}, {0.012f, 0.08f}, {0, 0.08f}}, rectangle(1.86f, 1, y));
        iron.at({0, 0.66f, 0.52f})
            .extrude({{-0.1f, 0.2f}, {-0.12f, 0}, {0, -0.14f}, {0.12f, 0}, {0.1f, 0.2f}}, 0.04f, face::back);
        for (const Shape& side : iron.sides(0.93f)) bowHandle(side.at({0, 0.58f, 0}, {45, 90, 0}), 0.36f, 0.022f);
    });
}

Prop suitcase(Color leather) {
    return solidProp({1.2f, 0.8f, 0.36f}, [=](Shape& shape) {
        const Shape hide = shape.with(materials::leather(), leather), dark = hide.tinted(0.45f);
        hide.box({0, 0.4f, 0}, {1.2f, 0.8f, 0.36f}, 0.05f);
        // This outline is 0.01 larger than the case on each edge, so it shows as a thin raised
        // seam, set forward of the middle at z = 0.06.
        dark.at({0, 0, 0.06f})
            .extrude({{-0.55f, 0},
                      {0.55f, 0},
                      {0.61f, 0.05f},
                      {0.61f, 0.755f},
                      {0.555f, 0.81f},
                      {-0.555f, 0.81f},
                      {-0.61f, 0.755f},
                      {-0.61f, 0.05f}},
                     0.025f);
        // The straps are 0.385 deep round a case of 0.36, so they stand 0.0125 proud at front and
        // back. The brass plates reach 0.205, a further 0.0125 out.
        for (const Shape& side : dark.sides(0.34f)) {
            side.box({0, 0.403f, 0}, {0.08f, 0.82f, 0.385f}, 0.036f, face::bottom);
            side.with(materials::brass()).slab({0, 0.62f, 0.195f}, {0.11f, 0.09f, 0.02f}, face::back);
        }
        bowHandle(dark.at({0, 0.8f, 0}, {-90, 0, 0}), 0.34f, 0.024f);
    });
}

Prop crate(Vec3 size, bool open) {
    const Vec3 half = size * 0.5f;
    Prop prop = solidProp(size, [=](Shape& shape) {
        const Shape wood = finished(shape, Finish::pine).tinted(0.85f).varied(0.35f);
        const float slat = size.y / 3;
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            const bool end = int(yaw) % 180;
            // The long sides run to `half.x - 0.04`, the outer face of the end slats, and the ends
            // stop at `half.z - 0.08`, the inner face of the long ones. The slats therefore butt
            // at the corners without overlapping.
            const float x = end ? half.z - 0.08f : half.x - 0.04f;
            const Shape side = wood.turned({0, yaw, 0}).at({0, 0, (end ? half.x : half.z) - 0.06f});
            for (const float row : {0.5f, 1.5f, 2.5f}) {
                // For a crate 1 high, the rows are centred at 0.167, 0.5 and 0.833, and each slat
                // is about 0.298 tall, which leaves gaps of 0.035. The inner faces are drawn for
                // an open crate, where one can look in.
                side.slab({0, slat * row, 0}, {2 * x, slat - 0.035f, 0.04f},
                          face::left | face::right | face::bottom | (open ? 0 : face::back));
            }
            if (!end) side.bar({0.08f - x, 0.1f, 0.03f}, {x - 0.08f, size.y - 0.1f, 0.03f}, {0.035f, 0.13f});
        }
        for (const Shape& post : wood.corners(half.x - 0.07f, half.z - 0.07f))
            post.slab(standing({0.14f, size.y + 0.02f, 0.14f}), face::bottom);
        // An open crate ends here with a floor of which only the upper face is drawn. The dark
        // core and the lid below would fill it.
        if (open) return wood.slab(standing({size.x - 0.14f, 0.08f, size.z - 0.14f}), face::all & ~face::top);
        // The core meets the inner faces of the slats, so the gaps between them look dark instead
        // of showing the far side.
        wood.tinted(0.15f).slab(standing(size - Vec3(0.16f, 0.04f, 0.16f)));
        for (const float row : {-1.0f, 0.0f, 1.0f}) {
            wood.slab({0, size.y - 0.015f, row * (size.z - 0.04f) / 3}, {size.x - 0.06f, 0.03f, size.z / 3 - 0.055f},
                      face::bottom);
        }
    });
    if (!open) return prop;
    // This replaces the solids of the closed crate with a floor and four walls, which leaves the
    // inside free. The 0.08 floor must match the one drawn above.
    prop.solids = {standing({size.x, 0.08f, size.z})};
    for (const float sign : {-1.0f, 1.0f}) {
        prop.solids.push_back(standing({0.08f, size.y, size.z}, {sign * (half.x - 0.04f), 0, 0}));
        prop.solids.push_back(standing({size.x, size.y, 0.08f}, {0, 0, sign * (half.z - 0.04f)}));
    }
    return prop;
}

Prop carton(Vec3 size, bool open) {
    return solidProp(size, [=](Shape& shape) {
        const Shape card = shape.with(materials::cardboard()).varied(0.2f);
        const Vec3 unit{size.x / 2, size.y, size.z / 2};
        // The profile is in units of half the plan and the full height, so {1.03, 0.3} is a bulge
        // of 3% at 30% of the height.
        card.scaled(unit).lathe({{0.98f, 0}, {1.03f, 0.3f}, {1, 1}}, 4);
        // The lining runs down from the rim, against the direction of the outer wall, so that it
        // faces inward. It ends in a false bottom at 30% of the height.
        card.tinted(0.3f).scaled(unit).lathe({{1, 1}, {0.96f, 0.3f}, {0, 0.3f}}, 4);
        for (const float yaw : {0.0f, 180.0f}) {
            // The angle turns each flap about its outer edge: 0 lies flat across the box and 180
            // is thrown fully outward. Each flap draws its own.
            const float lift = open ? shape.random().between(100, 200) : shape.random().between(1, 9);
            card.turned({0, yaw, 0})
                .at({0, size.y, unit.z}, {lift, 0, 0})
                .slab({0, 0, -unit.z / 2}, {size.x, 0.015f, unit.z - 0.015f});
        }
        // The wall bulges to about 1.019 at the label's lower edge, at 55% of the height, so 1.02
        // and the extra 0.004 keep the label clear of it.
        card.with(materials::cardboard(), rgb(0x807060))
            .slab({size.x * 0.15f, size.y * 0.65f, unit.z * 1.02f + 0.004f}, {size.x * 0.35f, size.y * 0.2f, 0},
                  face::all & ~face::front);
    });
}

Prop barrel() {
    return solidProp({1, 1.5f, 1}, [](Shape& shape) {
        constexpr int staves = 12;
        // The radius is 0.55 at the middle and 0.4375 at both ends. Staves, heads and hoops share
        // it, so a new bulge has to be made here.
        const auto radiusAt = [](float y) { return 0.55f - 0.2f * (y - 0.75f) * (y - 0.75f); };
        const Shape wood = finished(shape, Finish::oak).varied(0.4f);
        for (int i = 0; i < staves; ++i) {
            wood.sheet(1, 4, [&](float u, float v) {
                // The half step centres a stave on each multiple of 30 degrees. Stave 0, for
                // example, spans 15 to 45.
                const float angle = 2 * platform::pi * (float(i) + u + 0.5f) / staves, r = radiusAt(v * 1.5f);
                return Vec3(r * std::sin(angle), v * 1.5f, r * std::cos(angle));
            });
        }
        wood.lathe({{radiusAt(1.5f), 1.5f}, {0.39f, 1.5f}, {0.39f, 1.44f}, {0, 1.44f}}, staves);
        wood.lathe({{0, 0}, {radiusAt(0), 0}}, staves);
        for (const float y : {0.06f, 0.4f, 1.0f, 1.34f}) {
            shape.with(materials::iron())
                .lathe({{radiusAt(y) + 0.01f, y}, {radiusAt(y + 0.1f) + 0.01f, y + 0.1f}}, staves);
        }
    });
}

Prop sack() {
    return solidProp({0.7f, 0.95f, 0.55f}, [](Shape& shape) {
        constexpr int sides = 9;
        Random& random = shape.random();
        const float slump = random.spread(0.16f);
        std::vector<Path> rows;
        for (const Vec2& level : Outline{{0.32f, 0},
                                         {0.45f, 0.16f},
                                         {0.42f, 0.5f},
                                         {0.31f, 0.8f},
                                         {0.07f, 0.98f},
                                         {0.18f, 1.15f},
                                         {0, 1.06f}}) {
            Path& row = rows.emplace_back();
            for (int i = 0; i < sides; ++i) {
                const float angle = 2 * platform::pi * float(i) / sides,
                            r = level.x * (1 + random.spread(0.04f + 0.25f * level.y * level.y));
                row.emplace_back(r * std::sin(angle) + slump * level.y * level.y, level.y, r * 0.78f * std::cos(angle));
            }
            // The seam repeats the first point because a newly computed one would draw another
            // random radius and leave a gap.
            row.push_back(row.front());
        }
        const Shape cloth = shape.with(materials::burlap()).varied();
        cloth.loft(rows);
        // The slump at the neck is 0.98 squared, about 0.96, so the tie moves sideways with it.
        cloth.tinted(0.4f).at({slump * 0.96f, 0.95f, 0}).lathe({{0.1f, 0}, {0.1f, 0.06f}}, 6);
    });
}

Prop bucket() {
    return {
        [](Shape& shape) {
            const Shape zinc = shape.with(materials::steel(), rgb(0xa8a8a0));
            zinc.lathe({{0, 0}, {0.19f, 0}, {0.265f, 0.46f}, {0.285f, 0.5f}}, 10);
            zinc.tinted(0.6f).lathe({{0.285f, 0.5f}, {0.255f, 0.48f}, {0.18f, 0.04f}, {0, 0.04f}}, 10);
            // A tilt of 112 degrees takes the upright arc past level, so the handle hangs down
            // against the side.
            zinc.tinted(0.5f).at({0, 0.46f, 0}, {112, 0, 0}).tube(arc(Vec3(0), {0.28f, 0.32f}, 0, 180, 6), 0.012f, 3);
        },
        {0.57f, 0.5f, 0.57f}};
}

Prop ladder(float height, float lean) {
    const auto build = [=](Shape& shape) {
        const Shape wood = finished(shape, Finish::weathered).varied(0.3f);
        for (const Shape& side : wood.sides()) side.bar({0.42f, 0, 0}, {0.34f, height, 0.06f - lean}, {0.15f, 0.08f});
        for (float y = 0.45f; y < height - 0.2f; y += 0.5f) {
            // Each rung takes its z in proportion to its height, which puts it on the line of the
            // sloping rails. A height of 4.5 gives eight rungs, from 0.45 to 3.95.
            wood.at({0, y, (0.06f - lean) * y / height}).askew(1, 2).rod({-0.4f, 0, 0}, {0.4f, 0, 0}, 0.038f, 5);
        }
    };
    // The solid covers the lower 60% and reaches back `lean * 0.6`, about as far as the rails have
    // come at that height.
    return {build, {0.92f, height, lean}, {{{-0.42f, 0, -lean * 0.6f}, {0.42f, height * 0.6f, 0}}}};
}

Prop leaningPlanks(int count, float height) {
    const float width = 0.3f * float(count);
    const auto build = [=](Shape& shape) {
        Random& random = shape.random();
        for (int i = 0; i < count; ++i) {
            // With four boards the centres run from -0.45 to 0.45. The shortest board is 70% of
            // `height`, so the solid below, at 60%, stays under its top.
            const float x = 0.3f * (float(i) + 0.5f) - width / 2, length = height * random.between(0.7f, 1);
            finished(shape, Finish::weathered)
                .varied(0.4f)
                .at({x, 0, -0.46f}, {0, 0, random.spread(2.5f)})
                .bar({0, 0, random.between(0.45f, 0.8f)}, {0, length, 0}, {0.26f, 0.06f});
        }
    };
    return {build, {width, height, 1}, {{{0.1f - width / 2, 0, -0.45f}, {width / 2 - 0.1f, height * 0.6f, -0.05f}}}};
}

Prop dustSheeted(Sheeted kind) {
    // The order must match `Sheeted`, since `kind` is the index.
    constexpr std::array<Vec3, 4> sizes{
        {{1.4f, 1.85f, 1.35f}, {3.2f, 1.6f, 1.35f}, {2.6f, 1.25f, 1.5f}, {1.9f, 3.5f, 1.1f}}};
    const Vec3 size = sizes[std::size_t(kind)];
    return solidProp(size, [=](Shape& shape) {
        dustSheet(shape, {size.x, size.z}, [=](Vec2 p) {
            if (kind == Sheeted::table) return size.y;
            if (kind == Sheeted::wardrobe) return size.y + 0.3f * (1 - p.x * p.x);
            // Behind -0.5 lies the backrest, with its ridge at -0.85, which is one of the steps of
            // `dustSheet`. The height falls off on both sides of the ridge and toward the ends.
            if (p.y < -0.5f) return size.y + 0.06f - 0.28f * p.x * p.x - 0.7f * std::abs(p.y + 0.85f);
            const bool onArm = std::abs(p.x) > (kind == Sheeted::sofa ? 0.7f : 0.5f);
            // The strip between -0.5 and -0.2 is raised by 0.22, so the cloth slopes from the seat
            // or arm up to the back.
            return (onArm ? 1.15f : 0.82f) + (p.y < -0.2f ? 0.22f : 0);
        });
    });
}

}  // namespace art
