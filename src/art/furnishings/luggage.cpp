/*
 * Makes props out of lambdas that draw into a Shape, holding their arguments by value so that they
 * outlast the call. The small helpers draw one case, one shoe or one run of chain in whatever
 * frame they are given, and the props move, scale or turn that frame beforehand. Chance enters
 * through the shape, by random() and askew(). The sizes beside the lambdas are written by hand, so
 * a change to what is drawn must be carried over to them.
 */
#include "art/furnishings/luggage.h"

#include "art/furniture/clutter.h"

namespace art {

namespace {

constexpr float caseHeight = 0.4f;

// Draws one case with its underside at the origin and its handle on the +z side. The height is
// fixed, so `size` is only the footprint, and it has to stay above 0.14 each way or the corner
// pieces cross over.
void lyingCase(const Shape& shape, Vec2 size) {
    constexpr std::array colours{0x8a6a4c, 0x4c5a66, 0x6e3a34, 0xb0a07c, 0x4e5a44, 0x3a3430};
    const Color colour = rgb(colours[shape.random().range(0, colours.size())]);
    const Shape hide = shape.with(materials::wool(), colour), strap = shape.with(materials::leather()).tinted(0.55f);
    const Shape brass = shape.with(materials::brass());
    // The body runs from 0.005 to 0.395, so two cases 0.4 apart in a pile never share a surface.
    hide.box({0, caseHeight / 2, 0}, {size.x, caseHeight - 0.01f, size.y}, 0.05f);
    strap.slab({0, 0.27f, 0}, {size.x + 0.015f, 0.03f, size.y + 0.015f}, face::top | face::bottom);
    // The corner pieces stand 0.07 in from the edges with a radius of 0.085, so they stick out
    // 0.015. On a case 1.7 wide they are centred at 0.78 and reach 0.865, past the side at 0.85.
    for (const Shape& corner : strap.corners(size.x / 2 - 0.07f, size.y / 2 - 0.07f)) {
        corner.lathe({{0.085f, 0.01f}, {0.085f, caseHeight - 0.03f}, {0, caseHeight}}, 6);
    }
    for (const Shape& side : brass.sides(size.x * 0.28f)) side.slab({0, 0.25f, size.y / 2}, {0.12f, 0.13f, 0.05f});
    bowHandle(strap.at({0, 0.18f, size.y / 2}), 0.34f, 0.026f);
    // The tip of the tag is its own origin, so askew() swings it about the point it hangs by.
    const Shape label = shape.with(materials::paper()).at({0.1f, 0.17f, size.y / 2 + 0.13f}).askew(20, 18);
    label.extrude({{0, 0}, {0.06f, -0.07f}, {0.06f, -0.25f}, {-0.06f, -0.25f}, {-0.06f, -0.07f}}, 0.005f);
}

// The toe points to +z. The foot dips 0.015 below the floor, so the shoe does not seem to balance
// on a curve.
void shoe(const Shape& leather) {
    leather.ellipsoid({0, 0.05f, 0.08f}, {0.085f, 0.065f, 0.19f}, 6);
    const Shape heel = leather.at({0, 0, -0.1f}).scaled({1, 1, 1.5f});
    heel.lathe({{0.07f, 0}, {0.08f, 0.08f}, {0.065f, 0.17f}}, 6);
    // The dark inside of the shoe: this profile starts on the rim where the heel ended, at 0.065
    // and 0.17, and falls to the middle. Move both together or a gap opens.
    heel.tinted(0.2f).lathe({{0.065f, 0.17f}, {0, 0.08f}}, 6);
}

// Draws one link for each stretch between neighbouring points, so the spacing of the path sets the
// length of the links. A path of fewer than two points draws nothing.
void chainLinks(const Shape& iron, const Path& path) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Half the stretch is also the middle of the link. Points 0.2 apart give 0.1, and a ring
        // with a half-length of 0.135 that runs from -0.035 to 0.235. Neighbours therefore overlap
        // by 0.07 and look threaded.
        const float half = glm::distance(path[i - 1], path[i]) / 2;
        // Every other link is turned a quarter about its own length, as in a real chain.
        iron.aimed(path[i - 1], path[i])
            .turned({0, float(i % 2) * 90, 0})
            .tube(arc({0, half, 0}, {0.05f, half + 0.035f}, 0, 360, 6), 0.015f, 3);
    }
}

}  // namespace

Prop luggagePile(int count) {
    return solidProp({1.7f, caseHeight * float(count), 1.1f}, [=](Shape& shape) {
        for (int i = 0; i < count; ++i) {
            // Each case loses 5.5 percent of the full size per step, then one random amount from
            // both sides. The fourth is 0.835 of full size, about 1.42 by 0.92 before that cut.
            // The factor reaches zero near the nineteenth, so `count` must stay well short of it.
            const Vec2 size = Vec2(1.7f, 1.1f) * (1 - 0.055f * float(i)) - shape.random().between(0, 0.12f);
            lyingCase(shape.at({shape.random().spread(0.08f), caseHeight * float(i), 0}).askew(9), size);
        }
    });
}

Prop hatBox(Color card) {
    return {[=](Shape& shape) {
                const Shape box = shape.with(materials::paper(), card);
                // Only the wall, without a floor or a top. The lid closes it.
                box.lathe({{0.38f, 0}, {0.38f, 0.4f}}, 12);
                // The lid starts 0.02 below the edge of the wall and is 0.02 wider, so no gap
                // shows between them. Its top, at 0.5, sets the height of the prop.
                box.tinted(0.55f).cylinder({0, 0.38f, 0}, 0.4f, 0.12f, 12);
            },
            {0.8f, 0.5f, 0.8f}};
}

Prop shoeRow(int pairs) {
    return {[=](Shape& shape) {
                constexpr std::array colours{0x605850, 0xffffff, 0xc06058, 0x807060, 0xff8070};
                for (int i = 0; i < pairs; ++i) {
                    // The row is centred on the origin: three pairs stand at -0.55, 0 and 0.55.
                    // The colours start again after the fifth pair. The scale drops from 1.15 by
                    // 0.1 a pair and is positive only as far as the twelfth.
                    const Shape pair = shape.with(materials::leather(), rgb(colours[i % colours.size()]))
                                           .at({0.55f * (float(i) - float(pairs - 1) / 2), 0, 0})
                                           .scaled(1.15f - 0.1f * float(i));
                    for (const Shape& side : pair.sides(0.1f)) shoe(side.askew(6));
                }
            },
            {0.55f * float(pairs), 0.2f, 0.55f}};
}

Prop standingCarpet(int rug) {
    return solidProp({0.6f, 3.6f, 0.6f}, [=](Shape& shape) {
        const Shape roll = shape.turned({-8, 0, 0});
        // The waists at 0.9 and 2.7 are where the ties below pull the roll in. The last point
        // drops back to 3.2 on the axis, which hollows the upper end.
        roll.with(materials::rug(rug))
            .mapped()
            .lathe({{0.3f, 0}, {0.25f, 0.9f}, {0.3f, 1.8f}, {0.25f, 2.7f}, {0.32f, 3.6f}, {0.1f, 3.66f}, {0, 3.2f}}, 8);
        for (const float y : {0.87f, 2.67f}) {
            // Each tie spans the waist, 0.015 outside its radius of 0.25. The heights here and in
            // the roll's profile must change together.
            roll.with(materials::linen()).at({0, y, 0}).lathe({{0.265f, 0}, {0.265f, 0.05f}}, 8);
        }
    });
}

Prop storedPaintings(int foremost) {
    return solidProp({1.6f, 2, 0.8f}, [=](Shape& shape) {
        constexpr std::array<Vec2, 3> sizes{{{1.5f, 2.3f}, {1.9f, 1.4f}, {1.25f, 1.6f}}};
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            // The first at() sets the lower edge on the floor and leans it back, and the second
            // lifts the canvas by half its height, so it pivots on that edge. The rearmost, 2.3
            // tall, starts at z = 0.02 and leans back 0.4, which brings its top to -0.38, just
            // short of the wall.
            const Shape canvas = shape.at({0.1f - 0.14f * float(i), 0, 0.02f + 0.15f * float(i)}, {-10, 0, 0})
                                     .at({0, sizes[i].y / 2, 0});
            mitredFrame(finished(canvas, i == 1 ? Finish::pine : Finish::walnut), sizes[i],
                        {{0, 0}, {0, 0.1f}, {0.06f, 0.11f}, {0.14f, 0.04f}});
            // The last of the sizes stands furthest forward, so it alone gets the painting.
            const bool shows = i + 1 == sizes.size();
            canvas.with(shows ? materials::painting(foremost) : materials::linen())
                .tinted(shows ? 1 : 0.5f)
                .picture({0, 0, 0.04f}, sizes[i] - 0.24f);
        }
    });
}

Prop songbirdCage() {
    return {[](Shape& shape) {
                const Shape wire = shape.with(materials::brass());
                wire.cylinder(Vec3(0), 0.41f, 0.1f, 12);
                // Starts at 1 to leave out the bar at +z, which opens a gap for the door.
                for (int i = 1; i < 14; ++i) {
                    wire.turned({0, 360 * float(i) / 14, 0})
                        .tube({{0, 0.1f, 0.39f}, {0, 0.75f, 0.39f}, {0, 0.98f, 0.27f}, {0, 1.08f, 0}}, 0.011f, 3);
                }
                // arc() draws upright, so the hoop is turned flat. It sits at 0.75, where the bars
                // begin to bend inward.
                wire.at({0, 0.75f, 0}, {90, 0, 0}).tube(arc(Vec3(0), Vec2(0.39f), 0, 360, 12), 0.014f, 3);
                wire.tube(arc({0, 1.16f, 0}, Vec2(0.08f)), 0.014f, 3);
                wire.rod({-0.39f, 0.42f, 0}, {0.39f, 0.42f, 0}, 0.016f, 3);
                // The hinge is on the first bar, at 360 / 14 degrees, which puts it at x = 0.17
                // and z = 0.35. The wire has three sides, since that bar serves as the fourth. A
                // new number of bars moves the hinge.
                wire.at({0.17f, 0.14f, 0.35f}, {0, 110, 0})
                    .tube({{0, 0, 0}, {-0.3f, 0, 0}, {-0.3f, 0.45f, 0}, {0, 0.45f, 0}}, 0.011f, 3);
            },
            {0.8f, 1.25f, 0.8f}};
}

Prop brideDummy() {
    return solidProp({1.1f, 2.9f, 1}, [](Shape& shape) {
        const Shape wood = finished(shape, Finish::walnut), silk = shape.with(materials::linen(), rgb(0xf0e6cc));
        // The pole can stop at 0.8 because the skirt hides it from the hem up.
        wood.lathe({{0.34f, 0}, {0.3f, 0.06f}, {0.05f, 0.14f}, {0.04f, 0.8f}}, 8);
        wood.lathe({{0.09f, 2.66f}, {0.1f, 2.76f}, {0.03f, 2.79f}, {0.07f, 2.87f}, {0, 2.94f}}, 8);
        silk.scaled({1, 1, 0.7f})
            .lathe({{0.22f, 1.75f},
                    {0.24f, 1.95f},
                    {0.36f, 2.25f},
                    {0.35f, 2.4f},
                    {0.39f, 2.52f},
                    {0.11f, 2.64f},
                    {0.12f, 2.72f}},
                   12);
        // `u` runs round the skirt and `v` from hem to waist. The square root makes it swell
        // quickly below the waist: the mean radius is 0.21 at the top, 0.42 a quarter of the way
        // down and 0.63 at the hem. The 9 and the 5 must be whole numbers, or the two edges of the
        // sheet would not meet.
        silk.sheet(36, 4, [](float u, float v) {
            const float turn = u * 2 * platform::pi, flare = std::sqrt(1 - v);
            const float radius = 0.21f + flare * (0.42f + 0.07f * std::sin(9 * turn));
            const float hem = 0.2f + 0.07f * std::sin(5 * turn);
            return Vec3(radius * std::sin(turn), glm::mix(hem, 1.82f, v), 0.8f * radius * std::cos(turn));
        });
        // A sash over the place where the bodice, from 1.75 up, overlaps the skirt, which ends at
        // 1.82.
        silk.tinted(0.45f).scaled({1, 1, 0.8f}).lathe({{0.29f, 1.76f}, {0.245f, 1.9f}}, 12);
        for (const Shape& side : silk.sides()) {
            side.ellipsoid({0.41f, 2.42f, 0}, {0.14f, 0.17f, 0.15f}, 8);
            side.tube({{0.44f, 2.35f, 0}, {0.48f, 1.95f, 0}, {0.45f, 1.5f, 0.14f}}, 0.085f, 6, 0.05f);
        }
        // The buttons step forward by 0.02 as they rise, to stay on the swelling chest.
        for (int i = 0; i < 5; ++i) {
            wood.ellipsoid({0, 1.98f + 0.11f * float(i), 0.19f + 0.02f * float(i)}, Vec3(0.022f), 4);
        }
    });
}

Prop ankleChain(float height) {
    return {[=](Shape& shape) {
        const Shape iron = shape.with(materials::iron());
        // The origin is the ring on the wall, so the floor lies at -height. The 0.04 keeps the
        // chain on top of it: a ring at 0.9 gives -0.86.
        const float floor = 0.04f - height;
        iron.box({0, 0.1f, 0.02f}, {0.3f, 0.3f, 0.05f});
        iron.tube(arc({0, 0, 0.08f}, Vec2(0.13f)), 0.025f, 4);
        chainLinks(iron, curve({{0, -0.1f, 0.09f},
                                {0.03f, floor / 2, 0.13f},
                                {0.1f, floor + 0.03f, 0.3f},
                                {-0.2f, floor, 0.85f},
                                {0.1f, floor, 1.4f},
                                {0.15f, floor, 2}},
                               4));
        // The arc covers 280 degrees. Once it is laid flat, the opening faces +z, away from the
        // chain.
        iron.at({0.15f, floor, 2.15f}, {90, 0, 0}).tube(arc(Vec3(0), Vec2(0.16f), 130, 410), 0.04f, 4);
    }};
}

Prop supperTray() {
    const Prop tray{[](Shape& shape) {
        const Shape tin = shape.with(materials::steel()).tinted(0.6f);
        tin.scaled({1.35f, 1, 1}).lathe({{0.36f, 0}, {0.41f, 0.05f}, {0.35f, 0.015f}, {0, 0.015f}}, 12);
        tin.tinted(1.5f).bar({-0.15f, 0.1f, 0}, {-0.1f, 0.24f, 0.32f}, {0.035f, 0.01f});
    }};
    // The dishes stand at 0.016, a hair above the tray's floor at 0.015, so the surfaces do not
    // coincide. The spoon drawn above leans out of the bowl, so it must move with the bowl's x.
    return tray.with(bowl(), {-0.15f, 0.016f, 0}).with(cup(), {0.27f, 0.016f, -0.08f});
}

}  // namespace art
