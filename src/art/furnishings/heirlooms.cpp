/*
 * Builds the furnishings of a drowned house as Props whose lambdas do the drawing, from simple
 * solids, turned profiles and swept tubes. Two helpers hold what is shared: one draws a candle for
 * both the crown and the cluster, and the other gives points on a boat's side, from which planks,
 * ribs, gunwale and thwarts are all placed. The veil is a Prop of its own that the bed and the
 * tomb add to themselves. Parts that touch are matched by plain numbers, so heights have to be
 * changed together.
 */
#include "art/furnishings/heirlooms.h"

#include "art/furniture/clutter.h"

namespace art {

using platform::Random;

namespace {

/// A candle whose flame takes the hue of `color`.
void corpseCandle(const Shape& shape, float height, Vec3 color) {
    // Dividing by the largest component drops the brightness and keeps the hue, and the root turns
    // linear light into a rough display colour: (4, 1, 0.25) becomes (1, 0.5, 0.25). At least one
    // component must be above zero, or this divides by zero.
    const Color hue(glm::sqrt(color / std::max({color.r, color.g, color.b})), 1);
    shape.with(materials::glowing(materials::wax(), Vec3(0.25f)), hue)
        .askew(180, 4)
        .lathe({{0.09f, 0}, {0.045f, 0.04f}, {0.04f, height}, {0, height}}, 5);
    shape.with(materials::glowing(materials::plain(), Vec3(4)), hue)
        .at({0, height + 0.02f, 0})
        .lathe({{0, 0}, {0.028f, 0.04f}, {0, 0.17f}}, 4);
    // Two upright pictures at right angles keep the halo from vanishing when one of them is seen
    // edge-on.
    for (const float yaw : {0.0f, 90.0f})
        shape.with(materials::halo(), hue)
            .tinted(0.22f)
            .turned({0, yaw, 0})
            .picture({0, height + 0.09f, 0}, Vec2(0.42f));
}

/// A point on a boat's side: `along` runs from stern to stem, and `up` from keel to gunwale.
Vec3 hull(float along, float up) {
    // `end` runs from -1 at the stern to 1 at the stem, where the fullness falls to 0 and both
    // sides meet on the centre line. Amidships the gunwale is at (1, 0.95, 0), and at the stem at
    // (0, 1.4, 3). Keep `along` within 0 to 1 and `up` at 0 or more, since a negative base has no
    // fractional power.
    const float end = 2 * along - 1, fullness = 1 - std::pow(std::abs(end), 2.4f);
    return {fullness * std::pow(up, 0.55f), up * up * 0.4f + up * (0.55f + 0.45f * end * end),
            end * (2.5f + 0.5f * up)};
}

}  // namespace

Prop openHearth(float ceiling) {
    const auto build = [=](Shape& shape) {
        const Shape stone = shape.with(materials::fieldstone()).aligned(),
                    lime = shape.with(materials::limewash(), rgb(0xc0c4c0)).aligned();
        stone.box({0, 0.25f, 0}, {3.6f, 0.5f, 1.5f}, 0.06f, face::bottom);
        shape.with(materials::sootyBrick(), rgb(0x707070)).aligned().slab({0, 1.5f, -0.7f}, {2.8f, 2, 0.1f});
        // The outline is drawn facing along x and turned so that its step from 0.3 to 0.65 juts
        // forward. It ends at 2.4, just inside the beam, whose underside is at 2.39.
        for (const Shape& side : lime.sides(1.5f))
            side.turned({0, -90, 0})
                .extrude({{-0.75f, 0.5f}, {0.3f, 0.5f}, {0.3f, 1.8f}, {0.65f, 2.4f}, {-0.75f, 2.4f}}, 0.45f);
        finished(shape, Finish::weathered).tinted(0.6f).box({0, 2.55f, 0.02f}, {3.8f, 0.32f, 1.56f}, 0.05f);
        // The rings list the same four corners in the same order, so the loft does not twist, and
        // they start and end at the wall, leaving the back open. `ceiling` has to be above 4, the
        // height of the second ring.
        lime.at({0, 0, -0.75f})
            .scaled({1, 1, 0.8f})
            .loft({{{-1.7f, 2.7f, 0}, {-1.7f, 2.7f, 1.5f}, {1.7f, 2.7f, 1.5f}, {1.7f, 2.7f, 0}},
                   {{-1.1f, 4, 0}, {-1.1f, 4, 0.9f}, {1.1f, 4, 0.9f}, {1.1f, 4, 0}},
                   {{-1, ceiling, 0}, {-1, ceiling, 0.85f}, {1, ceiling, 0.85f}, {1, ceiling, 0}}},
                  15);
        const Shape iron = shape.with(materials::iron());
        iron.at({0.2f, 0.85f, 0})
            .lathe({{0, 0}, {0.35f, 0.08f}, {0.48f, 0.35f}, {0.38f, 0.6f}, {0.44f, 0.66f}, {0, 0.5f}}, 10);
        // The handle peaks at 1.9, where the hanging rod takes over and runs up into the beam.
        iron.tube(arc({0.2f, 1.45f, 0}, {0.42f, 0.45f}, 0, 180, 6), 0.02f, 3);
        iron.rod({0.2f, 1.9f, 0}, {0.2f, 2.4f, 0}, 0.025f, 3);
        shape.at({0, 0.5f, 0}).add(rubble(0.6f, 7));
    };
    return solidProp({3.6f, 2.7f, 1.5f}, build);
}

Prop spinningWheel() {
    return solidProp({1.9f, 1.9f, 0.8f}, [](Shape& shape) {
        const Shape wood = finished(shape, Finish::blue), wheel = wood.at({0.35f, 1.5f, 0});
        wood.bar({-0.85f, 0.95f, 0}, {0.7f, 0.7f, 0}, {0.36f, 0.12f});
        wood.rod({-0.95f, 0, 0}, {-0.65f, 0.9f, 0}, 0.045f);
        for (const float z : {-1.0f, 1.0f}) {
            wood.rod({0.75f, 0, z * 0.38f}, {0.5f, 0.72f, z * 0.1f}, 0.045f);
            wood.at({0.35f, 0.75f, z * 0.12f})
                .lathe({{0.03f, 0}, {0.055f, 0.2f}, {0.025f, 0.4f}, {0.045f, 0.75f}, {0, 0.88f}}, 5);
        }
        wheel.tube(arc(Vec3(0), Vec2(0.62f), 0, 360, 16), 0.05f, 4);
        // One rod makes two spokes by crossing the hub to the opposite rim. The arc stops at 150
        // because 180 would repeat the first rod.
        for (const Vec3& rim : arc(Vec3(0), Vec2(0.6f), 0, 150, 5)) wheel.rod(rim, -rim, 0.018f, 4);
        wood.rod({-0.7f, 0.9f, 0}, {-0.78f, 2.3f, 0}, 0.03f, 5, true);
        wood.rod({-0.6f, 1.35f, -0.2f}, {-0.6f, 1.35f, 0.2f}, 0.08f, 6, true);
        const Shape flax = shape.with(materials::linen());
        flax.at({-0.76f, 1.5f, 0}).lathe({{0, 0}, {0.16f, 0.3f}, {0.11f, 0.6f}, {0.03f, 0.75f}}, 6);
        // The two threads leave the spindle for the bottom and the top of the wheel, which is
        // centred at 1.5 with a radius of 0.62.
        for (const float y : {0.9f, 2.13f}) flax.rod({-0.6f, 1.38f, 0}, {0.3f, y, 0}, 0.008f, 3);
    });
}

Prop wreckedBoat() {
    const auto build = [](Shape& shape) {
        constexpr int strakes = 5;
        platform::Material planks = materials::greyWood();
        // A strake is a single sheet without thickness and is seen from inside the boat as well as
        // from outside.
        planks.twoSided = true;
        const Shape wood = finished(shape, Finish::weathered).turned({0, 0, 10}).at({0, 0.04f, 0});
        for (const Shape& side : wood.sides()) {
            for (int i = 0; i < strakes; ++i) {
                const Shape strake = side.with(planks, i == strakes - 1 ? rgb(0x88a0b0) : rgb(0xc8c0b0)).varied(0.35f);
                // The middle strake stops at 62 percent of the length, on both sides, which leaves
                // the holes in the hull.
                const float reach = i == 2 ? 0.62f : 1;
                strake.sheet(10, 1, [=](float u, float v) {
                    // The lower edge, at `v` 0, stands 0.04 further out than the upper edge of the
                    // strake below, so the planks overlap like clinker work.
                    return hull(u * reach, (float(i) + v) / strakes) + Vec3(0.04f * (1 - v), 0, 0);
                });
            }
            Path gunwale;
            for (int i = 0; i <= 10; ++i) gunwale.push_back(hull(float(i) / 10, 1));
            side.tube(gunwale, 0.06f, 4);
            for (const float along : {0.2f, 0.35f, 0.5f, 0.65f, 0.8f})
                side.tinted(0.6f)
                    .at({-0.04f, 0.03f, 0})
                    .tube({hull(along, 0), hull(along, 0.2f), hull(along, 0.6f), hull(along, 1)}, 0.045f, 4);
        }
        // Zeroing x centres the thwart, and twice the half-breadth makes it span the hull at that
        // height: about 1.57 wide at 0.3 along.
        for (const float along : {0.3f, 0.6f})
            wood.slab(hull(along, 0.8f) * Vec3(0, 1, 1), {hull(along, 0.8f).x * 2, 0.07f, 0.42f});
        for (const float end : {0.0f, 1.0f}) wood.bar(hull(end, 0), hull(end, 1.15f), {0.1f, 0.16f});
        wood.rod({0.2f, 0.4f, -1.6f}, {-0.5f, 1.25f, 1.6f}, 0.045f);
        wood.bar({-0.5f, 1.25f, 1.6f}, {-0.7f, 1.49f, 2.5f}, {0.26f, 0.04f});
    };
    return {build, {2, 1.3f, 6}, {standing({1.8f, 1.1f, 5})}};
}

Prop fishingNet(Vec2 size) {
    return {[=](Shape& shape) {
        const auto point = [=](float u, float v) {
            // The sine is zero at both ends and in the middle, so the net hangs in two swags,
            // deepest at a quarter and three quarters of its width. There the foot reaches 0.4
            // below `size.y`.
            const float swag = std::abs(std::sin(glm::radians(u * 360)));
            return Vec3((u - 0.5f) * size.x * (1 - 0.2f * v), -swag * 0.4f - v * size.y * (0.7f + 0.3f * swag),
                        0.1f + 0.12f * v * swag);
        };
        const Shape twine = shape.with(materials::straw(), rgb(0x98988c));
        constexpr int across = 14, down = 8;
        for (const int lean : {-1, 1}) {
            // Strands drift 6 columns on their way down, so some must start beyond the edges to
            // fill the corners. With a lean of 1, start -3 gives columns -3, -1.5, 0, 1.5 and 3;
            // the first two are dropped and the strand enters from the side at row 4.
            for (int start = -down; start <= across + down; ++start) {
                Path strand;
                for (int row = 0; row <= down; row += 2) {
                    const float u = (float(start) + float(lean * row) * 0.75f) / across;
                    if (u >= 0 && u <= 1) strand.push_back(point(u, float(row) / down));
                }
                if (strand.size() > 1) twine.tube(strand, 0.011f, 3);
            }
        }
        Path headRope;
        for (int i = 0; i <= across; ++i) headRope.push_back(point(float(i) / across, 0));
        twine.tube(headRope, 0.025f, 3);
        for (std::size_t i = 1; i < headRope.size(); i += 2)
            finished(shape, Finish::pine).ellipsoid(headRope[i], {0.12f, 0.08f, 0.08f}, 5);
    }};
}

Prop bridalBed() {
    return solidProp({3, 1.6f, 4.2f}, [](Shape& shape) {
        const Shape wood = finished(shape, Finish::walnut);
        for (const Shape& post : wood.corners(1.4f, 2)) {
            post.lathe({{0.13f, 0},
                        {0.13f, 1.3f},
                        {0.07f, 1.45f},
                        {0.15f, 1.75f},
                        {0.08f, 2.2f},
                        {0.06f, 3.7f},
                        {0.12f, 3.85f},
                        {0.1f, 4.1f}},
                       7);
            post.at({-0.3f, 4, 0}).add(tatteredVeil({0.8f, shape.random().between(2.2f, 3.4f)}));
            post.at({0, 4, -0.45f}, {0, 90, 0}).add(tatteredVeil({1, shape.random().between(1.6f, 3.2f)}));
        }
        wood.box({0, 0.7f, 0}, {2.8f, 0.6f, 4});
        cornice(wood, {2.9f, 4.1f}, 4.3f, 0.32f);
        wood.slab({0, 4.03f, 0}, {2.9f, 0.08f, 4.1f});
        wood.slab({0, 1.6f, -2}, {2.7f, 1.3f, 0.1f});
        crest(wood.at({0, 2.25f, -2}), 2.7f, 0.7f, 0.1f);
        const Shape linen = shape.with(materials::linen(), rgb(0xd0dce0));
        linen.at({0, 1.2f, 0}).drape({.top = {2.8f, 3.9f}, .drop = 0.8f, .rumple = 0.04f});
        // Turning by 90 lays the profile's axis along the bed with its low end, the head, toward
        // -z. The scale then acts on the vertical and flattens the body, whose lower half sinks
        // into the mattress.
        const Shape shroud = linen.at({0, 1.22f, 0}, {90, 0, 0}).scaled({1, 1, 0.75f});
        shroud.lathe({{0, -1.6f},
                      {0.24f, -1.5f},
                      {0.3f, -1.25f},
                      {0.2f, -1.02f},
                      {0.52f, -0.8f},
                      {0.54f, -0.45f},
                      {0.42f, -0.05f},
                      {0.48f, 0.3f},
                      {0.3f, 1},
                      {0.22f, 1.35f},
                      {0.36f, 1.5f},
                      {0, 1.6f}},
                     10);
        // At z -0.5 the body is about 0.4 high, so its top is near 1.62 and the brass sits on it
        // at 1.6.
        shape.with(materials::brass())
            .at({0, 1.6f, -0.5f})
            .lathe({{0.13f, 0}, {0.13f, 0.08f}, {0.22f, 0.26f}, {0.11f, 0.08f}}, 7);
    });
}

Prop stoneTomb() {
    return solidProp({3.8f, tombHeight, 1.6f}, [](Shape& shape) {
        const Shape stone = shape.with(materials::concrete(), rgb(0xc8d0d0));
        stone.box({0, 0.1f, 0}, {3.9f, 0.2f, 1.7f}, 0.05f, face::bottom);
        stone.slab({0, 0.68f, 0}, {3.5f, 0.96f, 1.3f}, face::top);
        // Nearly black and just under the rim at 1.16, this slab is the darkness seen where the
        // lid has slid aside.
        stone.tinted(0.01f).slab({0, 1.1f, 0}, {3.45f, 0.05f, 1.25f});
        for (const float yaw : {0.0f, 180.0f}) {
            for (const float x : {-1.1f, 0.0f, 1.1f}) {
                stone.turned({0, yaw, 0})
                    .at({x, 0, 0.66f})
                    .tube({{-0.4f, 0.2f, 0},
                           {-0.4f, 0.7f, 0},
                           {-0.25f, 0.92f, 0},
                           {0, 1.04f, 0},
                           {0.25f, 0.92f, 0},
                           {0.4f, 0.7f, 0},
                           {0.4f, 0.2f, 0}},
                          0.06f, 4);
            }
        }
        // The lid's origin is on its top face, so its underside is at `tombHeight` less 0.24,
        // exactly the chest's rim. Changing `tombHeight` alone would open a gap or sink the lid.
        const Shape lid = stone.at({0.1f, tombHeight, 0.1f}, {0, -11, 0});
        lid.box({0, -0.12f, 0}, {3.7f, 0.24f, 1.45f}, 0.07f);
        lid.box({-0.7f, 0.02f, 0}, {1.8f, 0.1f, 0.2f}, 0.03f);
        lid.box({-1.05f, 0.02f, 0}, {0.2f, 0.12f, 0.95f}, 0.03f);
        lid.at({-1.2f, 0.02f, -0.74f}, {0, 180, 0}).add(tatteredVeil({0.9f, 1.3f}));
    });
}

Prop stoneLedge(float width) {
    return solidProp({width, ledgeHeight, 0.9f}, [=](Shape& shape) {
        const Shape stone = shape.with(materials::concrete(), rgb(0xc8d0d0));
        stone.box({0, ledgeHeight - 0.11f, 0}, {width, 0.22f, 0.9f}, 0.05f);
        // The blocks are 1.1 high and the slab's underside is at 1.08, so they run slightly into
        // it. At a width of 1 both would stand on the same spot.
        for (const Shape& end : stone.sides(width / 2 - 0.5f))
            end.lathe({{0.42f, 0}, {0.42f, 0.2f}, {0.28f, 0.3f}, {0.28f, 0.9f}, {0.42f, 1.1f}}, 4);
    });
}

Prop graveCross(float height) {
    return {[=](Shape& shape) {
        const Shape wood =
            finished(shape, Finish::weathered).turned({-glm::degrees(0.4f / height), 0, shape.random().spread(6)});
        wood.slab(standing({0.2f, height, 0.08f}));
        wood.slab({0, height - 0.6f, 0.04f}, {1.1f, 0.2f, 0.08f});
        for (const Shape& side : wood.sides())
            side.bar({0, height + 0.04f, 0.05f}, {0.66f, height - 0.62f, 0.05f}, {0.2f, 0.04f});
    }};
}

Prop candleCrown(float drop, Vec3 color) {
    const auto build = [=](Shape& shape) {
        const Shape iron = shape.with(materials::iron()), ring = iron.at({0, -drop, 0}, {0, 0, 7});
        ring.lathe({{0.85f, -0.06f}, {0.85f, 0.04f}, {0.8f, 0.04f}, {0.8f, -0.06f}, {0.85f, -0.06f}}, 12);
        iron.rod(Vec3(0), {0, -drop * 0.3f, 0}, 0.025f, 4);
        for (int i = 0; i < 6; ++i) {
            const Shape arm = ring.turned({0, 60 * float(i), 0});
            // Arms 1, 3 and 5 carry chains. Two climb to the axis at 0.28 of the drop, where the
            // central rod, 0.3 of it long, meets them; the third hangs loose below the ring.
            if (i % 2) arm.rod({0.82f, 0, 0}, i == 3 ? Vec3(0.84f, -0.5f, 0) : Vec3(0, drop * 0.72f, 0), 0.015f, 3);
            corpseCandle(arm.turned({0, 30, 0}).at({0.82f, 0.04f, 0}), shape.random().between(0.12f, 0.35f), color);
        }
    };
    return {.build = build, .lights = {{{0, 0.15f - drop, 0}, color, 0.35f}}};
}

Prop candleCluster(float spread, Vec3 color) {
    const auto build = [=](Shape& shape) {
        const int count = 2 + int(spread * 8);
        for (int i = 0; i < count; ++i) {
            // Steps of 137.5 degrees with a square-root radius spread the candles evenly over the
            // disc without visible rows. A spread of 0.5 gives six, the first in the centre and
            // the last at 0.46.
            const Shape place =
                shape.turned({0, 137.5f * float(i), 0}).at({spread * std::sqrt(float(i) / float(count)), 0, 0});
            corpseCandle(place, shape.random().between(0.12f, 0.5f), color);
        }
    };
    return {.build = build, .lights = {{{0, 0.7f, 0}, color, 0.2f}}};
}

Prop tatteredVeil(Vec2 size) {
    return {[=](Shape& shape) {
        shape.with(materials::lace(), rgb(0xc8d8e0))
            .hang({.width = size.x, .drop = size.y, .folds = 1 + int(size.x * 2), .ragged = 0.3f});
    }};
}

}  // namespace art
