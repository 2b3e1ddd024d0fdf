/*
 * Builds the fittings and the work of a farm's workshop. The coffin and its lid share one outline,
 * so they keep the same proportions at any length, and the chopping block scatters the same
 * shavings that can be laid down alone. Tools come from the shared clutter and are chosen by
 * number. Random draws place tools, chisels and chips, so an added draw can shift what follows it.
 */
#include "art/furnishings/carpentry.h"

#include "art/furniture/clutter.h"

namespace art {

using platform::Random;

namespace {

/// From the foot at y = 0 to the head.
Outline coffinPlan(float length) {
    // Points are fractions of the length, so a coffin of 3.4 is 1.22 wide at the shoulders. Their
    // order matters: the edge from the last point back to the first is one long side, and
    // `unfinishedCoffin` picks it out by index.
    Outline plan{{-0.1f, 0}, {0.1f, 0}, {0.18f, 0.72f}, {0.11f, 1}, {-0.11f, 1}, {-0.18f, 0.72f}};
    for (Vec2& point : plan) point *= length;
    return plan;
}

// The top of the beam is at 0.92 + 0.08 = 1, where the underside of the coffin rests.
void trestle(const Shape& wood) {
    wood.box({0, 0.92f, 0}, {0.18f, 0.16f, 1.4f});
    for (const Shape& corner : wood.corners(0, 0.5f)) corner.bar({0.35f, 0, 0.1f}, {0.06f, 0.9f, 0}, {0.12f, 0.08f});
}

}  // namespace

Prop toolBoard(float width) {
    return {[=](Shape& shape) {
        Random& random = shape.random();
        const Shape wood = finished(shape, Finish::green).varied(0.3f);
        // Planks of 0.42 at a spacing of 0.44 leave dark gaps of 0.02.
        for (const float y : {-0.66f, -0.22f, 0.22f, 0.66f})
            wood.slab({random.spread(0.06f), y, 0.03f}, {width, 0.42f, 0.06f}, face::back);
        int number = 0;
        // A board 4 wide has nine nails, from -1.7 to 1.66. One of 0.5 or less has none.
        for (float x = 0.3f - width / 2; x < width / 2 - 0.2f; x += 0.42f) {
            const Shape nail = shape.at({x, random.between(0.1f, 0.3f), 0.07f}, {0, 0, 90 + random.spread(6)});
            // The third of each five nails has lost its tool and shows a pale hammer instead: on a
            // board 4 wide, the third and the eighth.
            if (++number % 5 == 3) {
                nail.with(materials::chippedPaint())
                    .extrude({{-0.5f, -0.03f},
                              {0.2f, -0.03f},
                              {0.2f, -0.14f},
                              {0.34f, -0.14f},
                              {0.34f, 0.14f},
                              {0.2f, 0.14f},
                              {0.2f, 0.03f},
                              {-0.5f, 0.03f}},
                             0.004f, face::back);
            } else {
                nail.turned({90, 0, 0}).scaled(1.25f).add(handTool(number));
            }
        }
        finished(shape, Finish::oak).slab({0, -0.6f, 0.12f}, {width * 0.5f, 0.05f, 0.14f});
        // The handles stand on the shelf and the blades hang below it. The step is at least 0.13,
        // so the loop must end.
        for (float x = 0.15f - width / 4; x < width / 4; x += random.between(0.13f, 0.3f)) {
            const Shape chisel = shape.at({x, -0.58f, 0.13f}).askew(0, 5);
            finished(chisel, Finish::pine).lathe({{0.025f, 0}, {0.04f, 0.15f}, {0, 0.24f}}, 5);
            chisel.with(materials::steel()).slab({0, -0.17f, 0}, {0.04f, 0.3f, 0.012f});
        }
    }};
}

Prop crosscutSaw() {
    return {[](Shape& shape) {
        constexpr int teeth = 22;
        Outline blade{{1.4f, 0.1f}, {-1.4f, 0.1f}};
        // The first two points are the top edge from right to left, and this goes back along the
        // bottom from left to right. Odd points are the tips of the teeth, 0.08 lower. The belly
        // is deepest in the middle: -0.2 there, and -0.04 at the ends.
        for (int i = 0; i <= 2 * teeth; ++i) {
            const float along = float(i) / teeth - 1;
            blade.emplace_back(1.4f * along, -0.04f - 0.16f * (1 - along * along) - (i % 2 ? 0.08f : 0));
        }
        const Shape hung = shape.at({0, 0, 0.06f}, {0, 0, 4});
        hung.with(materials::steel(), rgb(0xa89888)).extrude(blade, 0.015f, face::back);
        for (const Shape& end : finished(hung, Finish::pine).sides(1.4f)) end.cylinder({0, -0.05f, 0}, 0.04f, 0.55f, 5);
    }};
}

Prop scythe() {
    return {[](Shape& shape) {
        // The lean of 8 degrees takes the top of the 3.2 shaft about 0.45 back, to meet the wall.
        const Shape leaning = shape.turned({-8, 0, 0}), wood = finished(leaning, Finish::weathered);
        wood.tube(curve({{0, 0, 0}, {0.1f, 1.1f, 0}, {-0.05f, 2.2f, 0}, {0, 3.2f, 0}}, 2), 0.04f);
        for (const float y : {1.1f, 1.9f}) wood.rod({0.04f, y, 0}, {0.1f, y, 0.3f}, 0.03f, 4, true);
        leaning.with(materials::steel(), rgb(0xa09080))
            .extrude({{0, 3.2f}, {0.5f, 3.26f}, {1, 3.16f}, {1.4f, 2.88f}, {0.95f, 3.04f}, {0.5f, 3.08f}, {0, 3}},
                     0.02f);
    }};
}

Prop choppingBlock() {
    return solidProp({1.1f, choppingBlockHeight, 1.1f}, [](Shape& shape) {
        shape.with(materials::bark()).lathe({{0.68f, 0}, {0.58f, 0.25f}, {0.58f, choppingBlockHeight}}, 10);
        // The top is a piece of its own, starting at the radius where the bark ends, so that it
        // can be pale wood.
        shape.with(materials::paleWood(), rgb(0xb09880))
            .lathe({{0.58f, choppingBlockHeight}, {0, choppingBlockHeight}}, 10);
        shape.at({0, choppingBlockHeight, 0}).add(floorStain(materials::Stain::blood, {0.85f, 0.85f}));
        shape.add(shavings(1.1f));
    });
}

Prop grindstone() {
    return solidProp({1.7f, 1.6f, 0.9f}, [](Shape& shape) {
        const Shape wood = finished(shape, Finish::weathered);
        for (const Shape& leg : wood.corners(0.6f, 0.22f)) leg.bar({0.22f, 0, 0.2f}, {0, 1, 0}, {0.12f, 0.12f});
        // The inner faces of the beams are at 0.16 and the stone reaches 0.11, which leaves it
        // 0.05 to turn in on either side.
        for (const float z : {-0.22f, 0.22f}) wood.box({0, 1, z}, {1.7f, 0.16f, 0.12f});
        shape.with(materials::concrete(), rgb(0xe0c8a8)).rod({0, 1.12f, -0.11f}, {0, 1.12f, 0.11f}, 0.55f, 14, true);
        shape.with(materials::rust())
            .tube({{0, 1.12f, -0.3f}, {0, 1.12f, 0.4f}, {0.25f, 0.85f, 0.42f}, {0.25f, 0.85f, 0.68f}}, 0.03f, 4);
    });
}

Prop unfinishedCoffin() {
    return solidProp({3.4f, 1.6f, 1.3f}, [](Shape& shape) {
        for (const Shape& end : finished(shape, Finish::weathered).sides(0.95f)) trestle(end.askew(6));
        // The turn of 90 lays the plan's length along x, from foot to head. The side with negative
        // plan x ends up facing +z.
        const Shape box = finished(shape, Finish::pine).at({-1.7f, 1.03f, 0}, {0, 90, 0});
        const Outline plan = coffinPlan(3.4f);
        box.turned({90, 0, 0}).extrude(plan, 0.06f);
        for (std::size_t i = 0; i < plan.size(); ++i) {
            const Vec2 from = plan[i], to = plan[(i + 1) % plan.size()];
            for (const float y : {0.17f, 0.46f}) {
                // Edge 5 is the long side toward +z. Its upper board is left off, so that one can
                // see into the box.
                if (i == 5 && y > 0.3f) continue;
                box.bar({from.x, y, from.y}, {to.x, y, to.y}, {0.06f, 0.28f});
            }
        }
        box.at({0, 0.04f, 1.2f}, {0, 70, 0}).add(handTool(0));
    });
}

Prop coffinLid(float height, Finish finish) {
    return {[=](Shape& shape) {
        // The angle in radians is the distance over the height, so a lid of any height leans back
        // by about 0.44 at the top: 8.4 degrees for a height of 3.
        const Shape lid = finished(shape, finish).turned({-glm::degrees(0.44f / height), 0, 0});
        lid.extrude(coffinPlan(height), 0.08f);
        // The cross grows with the lid, but its thickness does not, since z is left unscaled.
        const Shape cross = lid.tinted(0.3f).at({0, 0, 0.05f}).scaled({height, height, 1});
        cross.slab({0, 0.62f, 0}, {0.025f, 0.4f, 0.02f});
        cross.slab({0, 0.72f, 0}, {0.18f, 0.025f, 0.03f});
    }};
}

// The first turn picks a direction from the origin and the second the way the curl itself points.
// The count is cut to a whole number, so 1.1 gives 19. Keep `spread` above 0.2, the nearest that a
// curl lies.
Prop shavings(float spread) {
    return {[=](Shape& shape) {
        Random& random = shape.random();
        for (int i = 0; i < int(spread * 18); ++i) {
            const Shape curl =
                finished(shape, Finish::pine).askew(180).at({random.between(0.2f, spread), 0.02f, 0}).askew(180);
            curl.sheet(3, 1, [](float u, float v) {
                return Vec3(v * 0.06f + u * u * 0.05f, 0.07f * std::sin(u * 3), u * 0.2f);
            });
        }
    }};
}

Prop fuseBoard(float rise) {
    return {[=](Shape& shape) {
        const Shape iron = shape.with(materials::iron());
        finished(shape, Finish::oak).box({0, 0, 0.04f}, {1.3f, 1, 0.08f}, 0.02f, face::back);
        iron.box({-0.33f, 0, 0.18f}, {0.44f, 0.7f, 0.22f}, 0.06f, face::back);
        shape.with(materials::enamel()).at({-0.33f, 0.12f, 0.3f}).disc(0.14f, 9);
        for (const float x : {0.1f, 0.28f, 0.46f}) {
            for (const float y : {-0.2f, 0.15f}) knob(shape.with(materials::enamel()).at({x, y, 0.08f}), 0.07f);
            // The conduits leave the board 0.18 apart and fan out to 0.29. `rise` counts from the
            // middle of the board and should be over 0.9, or the second point falls below the
            // first.
            iron.tube(
                {{x, 0.45f, 0.05f}, {x, rise * 0.5f, 0.03f}, {x * 1.6f, rise * 0.7f, 0.03f}, {x * 1.6f, rise, 0.03f}},
                0.025f, 4);
        }
    }};
}

}  // namespace art
