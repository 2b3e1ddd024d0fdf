/*
 * Draws what damp leaves underground: water, roots, chain, bones, fungus and reeds, none with a
 * solid. `wander` makes crooked downward paths that `root` and `drainMouth` turn into tubes, and
 * `strewn` gives a random frame on a disc for things that lie or grow about the origin. All the
 * randomness comes from the shape's own generator, so the order of the draws decides the result.
 */
#include "art/furnishings/seepage.h"

#include "art/furniture/clutter.h"

namespace art {

using platform::Random;

namespace {

/// A crooked way down from the origin, straying by up to `stray` at each step.
Path wander(Random& random, float length, Vec3 stray) {
    constexpr int steps = 5;
    Path path{Vec3(0)};
    // Each point strays from the one before, so the drift adds up on the way down. The result has
    // six points, the origin among them.
    for (int i = 0; i < steps; ++i)
        path.push_back(path.back() + Vec3(0, -length / steps, 0) + random.insideUnitSphere() * stray);
    return path;
}

void root(const Shape& shape, float length, Vec3 stray) {
    Random& random = shape.random();
    const Shape bark = shape.with(materials::bark(), rgb(0x8a7058)).varied(0.4f);
    const Path main = curve(wander(random, length, stray * 0.6f), 3);
    bark.tube(main, 0.015f + length * 0.014f, 6, 0.003f);
    // Side roots branch off at fixed indices, so `main` must hold at least twelve points. Fewer
    // steps in `wander` or a coarser `curve` could put 11 past its end.
    for (const std::size_t from : {std::size_t(4), std::size_t(8), std::size_t(11)}) {
        bark.tinted(1.1f)
            .at(main[from])
            .tube(curve(wander(random, length * 0.3f, stray * 0.8f), 2), 0.006f, 4, 0.0015f);
    }
}

/// Somewhere on the floor within `spread` of the origin, turned any way.
Shape strewn(const Shape& shape, float spread) {
    // The first turn picks the direction, the step goes out along it, and the second turn spins
    // the thing in place. The square root keeps the spread even over the area.
    return shape.askew(180).at({std::sqrt(shape.random().unit()) * spread, 0, 0}).askew(180);
}

}  // namespace

Prop puddle(Vec2 size) {
    return {[=](Shape& shape) {
        constexpr int points = 28;
        const float first = shape.random().spread(3), second = shape.random().spread(3);
        Outline shore;
        for (int i = 0; i < points; ++i) {
            const float angle = glm::radians(360.0f * float(i) / points);
            // The waves add at most 0.1 either way, so the reach stays between 0.3 and 0.5 of
            // `size` and the shore within its bounds. Whole multiples of the angle make the
            // outline close without a jump.
            const float reach = 0.4f + 0.06f * std::sin(3 * angle + first) + 0.04f * std::sin(5 * angle + second);
            shore.push_back(Vec2(std::cos(angle), std::sin(angle)) * size * reach);
        }
        // A local copy, so switching it to alpha blending leaves the other uses of water alone.
        platform::Material shallows = materials::water();
        shallows.blending = platform::Blending::alpha;
        const Shape water = shape.with(shallows, {1, 1, 1, 0.55f}).aligned().turned({-90, 0, 0});
        // Front is the one face left out of the mask, and the turn by -90 makes it the surface.
        // The second, smaller sheet lies 0.02 higher, so the two blend into deeper water in the
        // middle.
        water.extrude(shore, 0.03f, face::all & ~face::front);
        water.scaled({0.86f, 0.86f, 1}).extrude(shore, 0.05f, face::all & ~face::front);
    }};
}

Prop hangingRoots(float spread, float length) {
    return {[=](Shape& shape) {
        // A spread of 1 gives eight roots. They start 0.04 above the ceiling, where the earth
        // drawn below hides their ends.
        for (int i = 0; i < 3 + int(spread * 5); ++i)
            root(strewn(shape, spread).at({0, 0.04f, 0}), length * shape.random().between(0.4f, 1),
                 {0.2f, 0.05f, 0.2f});
        // The earth that has pushed through between the boards with them.
        shape.with(materials::earth()).ellipsoid({0, 0.02f, 0}, {spread + 0.1f, 0.06f, spread * 0.8f + 0.1f}, 10);
    }};
}

Prop wallRoots(float width, float length) {
    return {[=](Shape& shape) {
        Random& random = shape.random();
        for (int i = 0; i < int(width * 3); ++i) {
            // One number sets both the start and the lean, so roots fan outward: those right of
            // the middle lean right. The stray has no z, which keeps them flat along the wall.
            const float across = random.spread(1);
            root(shape.at({across * width / 4, 0, 0.04f}, {0, 0, across * 18}), length * random.between(0.5f, 1),
                 {0.35f, 0.1f, 0});
        }
    }};
}

Prop hangingChain(float length) {
    return {[=](Shape& shape) {
        constexpr float pitch = 0.2f;
        const Shape rust = shape.with(materials::rust(), rgb(0x908078)).askew(180);
        // The hook takes the place of the last link: a length of 2.1 gives nine links, and the
        // hook starts at -1.8.
        const int links = int(length / pitch) - 1;
        for (int i = 0; i < links; ++i) {
            // A link is taller than the pitch, so neighbours overlap, and the quarter turn between
            // them lets them interlock.
            rust.at({0, -pitch * (float(i) + 0.5f), 0}, {0, 90 * float(i), 0})
                .tube(arc(Vec3(0), {0.07f, 0.165f}, 45, 405, 4), 0.018f, 3);
        }
        rust.at({0, -pitch * float(links), 0})
            .tube({{0, 0.03f, 0}, {0, -0.15f, 0}, {-0.1f, -0.3f, 0}, {0.02f, -0.42f, 0}, {0.15f, -0.26f, 0}}, 0.035f, 4,
                  0.008f);
    }};
}

Prop drainMouth(float fall) {
    return {[=](Shape& shape) {
        const Shape rust = shape.with(materials::rust());
        rust.turned({90, 0, 0})
            .lathe({{0.5f, 0}, {0.5f, 0.25f}, {0.57f, 0.25f}, {0.57f, 0.38f}, {0.42f, 0.38f}, {0.42f, 0.05f}}, 12);
        // At 0.44 the dark disc is wider than the bore of 0.42, so no gap shows round it.
        rust.tinted(0.02f).at({0, 0, 0.06f}).disc(0.44f);
        for (const float x : {-0.22f, 0.0f, 0.22f}) rust.rod({x, -0.42f, 0.3f}, {x, 0.42f, 0.3f}, 0.025f, 4);
        for (int i = 0; i < 5; ++i) {
            // Slime starts at the lower lip, just in front of the rim at z = 0.38.
            const Shape lip = shape.with(materials::water()).at({shape.random().spread(0.2f), -0.42f, 0.39f});
            lip.tube(wander(shape.random(), fall * shape.random().between(0.2f, 0.7f), Vec3(0.03f)), 0.04f, 3, 0.004f);
        }
        shape.at({0, -fall / 2, 0}).add(wallStain(materials::Stain::damp, {1.8f, fall}));
    }};
}

Prop scatteredBones(float spread) {
    return {[=](Shape& shape) {
        const Shape bone = shape.with(materials::bone()).varied(0.3f);
        // Each pass lays one long bone and one rib, so a spread of 1 gives ten pieces.
        for (int i = 0; i < 2 + int(spread * 3); ++i) {
            const float half = shape.random().between(0.15f, 0.36f);
            strewn(bone, spread)
                .at({0, 0.05f, 0}, {90, 0, 0})
                .lathe({{0, -half - 0.04f},
                        {0.06f, -half},
                        {0.025f, -half * 0.7f},
                        {0.025f, half * 0.7f},
                        {0.055f, half},
                        {0, half + 0.04f}},
                       5);
            strewn(bone, spread).turned({70, 0, 0}).tube(arc(Vec3(0), {0.24f, 0.2f}, 0, 150, 4), 0.022f, 3, 0.008f);
        }
    }};
}

Prop foxfire(float spread) {
    const auto build = [=](Shape& shape) {
        const Shape flesh = shape.with(materials::glowing(materials::bone(), Vec3(0.9f)), rgb(0x98e0c4)).varied(0.6f);
        for (int i = 0; i < 9; ++i) {
            const Shape toadstool = strewn(flesh, spread).askew(0, 18).scaled(shape.random().between(0.4f, 1.1f));
            toadstool.tinted(0.4f).lathe({{0.025f, 0}, {0.012f, 0.3f}}, 3);
            toadstool.lathe({{0, 0.29f}, {0.11f, 0.27f}, {0.07f, 0.35f}, {0, 0.38f}}, 6);
        }
    };
    return {.build = build, .lights = {{{0, 0.55f, 0}, {0.35f, 1, 0.75f}, 0.3f}}};
}

Prop reeds(float spread, float height) {
    return {[=](Shape& shape) {
        const Shape straw = shape.with(materials::straw(), rgb(0x98987c)).varied(0.5f);
        for (int i = 0; i < int(spread * 24); ++i) {
            // The bow scales with the reed's own height. At 0.6 of that height only a fifth of it
            // is reached, so the bend sits near the top.
            const float h = height * shape.random().between(0.4f, 1), bow = shape.random().between(0.05f, 0.3f) * h;
            strewn(straw, spread).tube({Vec3(0), {bow * 0.2f, h * 0.6f, 0}, {bow, h, 0}}, 0.022f, 3, 0.004f);
        }
    }};
}

Prop skyGrate(float fall) {
    const auto build = [=](Shape& shape) {
        // Turning by 90 about x points local +z down, so the bars at z = 0.04 hang below the
        // glowing disc and show dark against it.
        const Shape grate = shape.at({0, -0.08f, 0}, {90, 0, 0}), iron = grate.with(materials::iron());
        grate.with(materials::glowing(materials::plain(), Vec3(1.2f)), rgb(0x7894c8)).disc(0.55f);
        iron.tube(arc(Vec3(0), Vec2(0.58f), 0, 360, 12), 0.09f, 4);
        for (const float x : {-0.33f, -0.11f, 0.11f, 0.33f}) iron.slab({x, 0, 0.04f}, {0.07f, 1, 0.05f});
        // Two crossed pictures keep the beam visible from the side, where a single one would be
        // seen edge on.
        for (const float yaw : {0.0f, 90.0f}) {
            shape.with(materials::lightShaft(), rgb(0x34425c))
                .turned({0, yaw, 0})
                .picture({0, -fall / 2, 0}, {1.7f, fall});
        }
    };
    return {build};
}

}  // namespace art
