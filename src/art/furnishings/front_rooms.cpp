/*
 * Builds the furnishings of the front rooms as props: drawing lambdas, with a size, solid boxes
 * and lights where the piece needs them. The three helpers at the top draw the finest parts, which
 * the piano, the television and the fireplace place with an offset shape. Light sources are kept
 * apart from the glowing surfaces they stand for, so moving a screen, a flame or a candle means
 * moving its light too.
 */
#include "art/furnishings/front_rooms.h"

#include "art/furniture/clutter.h"

namespace art {
namespace {

using namespace materials;

void keyboard(const Shape& shape) {
    constexpr int keys = 28;
    constexpr float pitch = 0.082f;
    const Shape ivory = shape.with(bone()).varied(0.3f), ebony = shape.with(darkWood()).tinted(0.2f);
    // Faces that the neighbouring parts cover are left out, which matters for a piece repeated
    // this often.
    constexpr unsigned hidden = face::bottom | face::back;
    for (int key = 0; key < keys; ++key) {
        // Keys run from +x to -x, with the first centred at 13.5 * 0.082 = 1.107. Keys 4, 13 and
        // 22 sit 0.025 lower, as if stuck.
        const float x = (keys / 2.0f - float(key) - 0.5f) * pitch, sunk = key % 9 == 4 ? 0.025f : 0;
        ivory.slab({x, -sunk, 0}, {pitch - 0.01f, 0.06f, 0.28f}, hidden | face::left | face::right);
        // A black key straddles the gap to the next white one. Leaving out two in seven gives
        // groups of two and three, and as 28 is a multiple of seven, the last key has none hanging
        // over the end.
        if (key % 7 != 2 && key % 7 != 6) ebony.slab({x - pitch / 2, 0.045f, -0.06f}, {0.04f, 0.04f, 0.16f}, hidden);
    }
}

/// Grey grain in rolling bars, on a bulging tube.
void snowyScreen(const Shape& shape, Vec2 size) {
    constexpr int lines = 22;
    const Shape snow = shape.with(glowing(gravel(), Vec3(3.2f)), rgb(0xa8c8ff));
    for (int line = 0; line < lines; ++line) {
        // v is the middle of the line, scaled to run from -1 to 1. The sixth power keeps the lines
        // at nearly full width until close to the top and bottom, where they shrink to about 0.89,
        // like the rounded corners of a tube.
        const float v = (float(line) + 0.5f) / lines * 2 - 1, rounding = 1 - 0.14f * std::pow(std::abs(v), 6.0f);
        snow.tinted(line % 11 < 3 ? 0.55f : shape.random().between(0.8f, 1))
            .slab({0, v * size.y / 2, 0}, {size.x * rounding, size.y / lines, 0}, face::all & ~face::front);
    }
}

void embers(const Shape& shape) {
    // The glow is far stronger in red than in blue, and the wide variation leaves some coals
    // nearly dead.
    const Shape coal = shape.with(glowing(rust(), Vec3(4, 1.5f, 0.5f))).varied(0.8f);
    platform::Random& random = shape.random();
    for (int i = 0; i < 9; ++i)
        coal.ellipsoid({random.spread(0.5f), 0.03f, random.spread(0.18f)}, {0.14f, 0.07f, 0.1f}, 4);
    const Shape charred = shape.with(iron());
    charred.rod({-0.6f, 0.1f, 0.15f}, {0.45f, 0.26f, -0.1f}, 0.1f, 6, true);
    charred.rod({0.6f, 0.1f, 0.2f}, {-0.2f, 0.36f, -0.15f}, 0.085f, 6, true);
    for (const float x : {-0.22f, 0.02f, 0.25f}) {
        // Flames shrink away from the middle: 0.48, 0.68 and 0.45 high. They all stand on 0.12,
        // and x / 5 sets them at different depths so that the cards do not share a plane.
        const float height = 0.7f - std::abs(x);
        shape.with(flame()).picture({x, 0.12f + height / 2, x / 5}, {height / 2, height});
    }
}

}  // namespace

Prop brassChandelier(Glow light, float drop) {
    Prop prop{
        [=](Shape& shape) {
            const Shape metal = shape.with(brass(), rgb(0x706860));
            shape.with(crackedPlaster(), rgb(0xa8a8ac))
                .lathe({{0, -0.16f}, {0.3f, -0.07f}, {0.6f, -0.09f}, {0.75f, 0}}, 12);
            // The rod ends at 1 - drop, just inside the hub, whose top is at 1.05 - drop. The drop
            // must be greater than 1, or the rod would not run downward.
            metal.rod({0, 0, 0}, {0, 1 - drop, 0}, 0.025f, 4);
            const Shape hub = metal.at({0, -drop, 0});
            hub.lathe({{0, 0},
                       {0.17f, 0.12f},
                       {0.15f, 0.26f},
                       {0.04f, 0.36f},
                       {0.1f, 0.55f},
                       {0.03f, 0.75f},
                       {0.07f, 0.92f},
                       {0, 1.05f}});
            for (int i = 0; i < 6; ++i) {
                // Arms stand 60 degrees apart, and the candles added below repeat this angle and
                // the reach of 1; keep them in step.
                const Shape arm = hub.turned({0, 60 * float(i), 0});
                arm.tube(
                    curve({{0, 0.5f, 0.05f}, {0, 0.5f, 0.35f}, {0, 0.2f, 0.65f}, {0, 0.22f, 0.92f}, {0, 0.42f, 1}}, 2),
                    0.028f, 4);
                arm.at({0, 0.4f, 1}).lathe({{0, 0}, {0.13f, 0.05f}, {0, 0.05f}}, 6);
            }
            hub.at({0.35f, 0.42f, 0.6f}, {0, 30, 0}).add(hangingCobweb({1.1f, 0.8f}));
        },
        {2.2f, drop, 2.2f}};
    for (int i = 0; i < 6; ++i) {
        // Every other candle is out, and the three lit ones have a third of the light each,
        // roughly. Heights cycle through 0.2, 0.28 and 0.36, so the lit ones, 0, 2 and 4, all
        // differ.
        const Prop taper = candle(i % 2 ? glow::out : light.times(0.35f), 0.2f + 0.08f * float(i % 3));
        // The candle is first moved out to the end of an arm and then turned about the axis, which
        // carries it round to arm i.
        prop = prop.with(taper.moved({0, 0.45f - drop, 1}), Vec3(0), 60 * float(i));
    }
    // The drip pans would leave the floor under the flames in shadow.
    const Vec3 spill = platform::toLinear(Vec3(light.color)) * light.strength * 7.0f;
    // One light below the hub stands for all the flames' spill. An unlit chandelier gets none.
    if (light.strength > 0) prop.lights.push_back({{0, -0.35f - drop, 0}, spill, 0.3f});
    return prop;
}

Prop umbrellaStand() {
    return solidProp({0.55f, 1, 0.55f}, [](Shape& shape) {
        // The profile climbs the outside, turns over the rim and comes down inside to the axis at
        // 0.2, so the stand is hollow and has a bottom.
        shape.with(brass()).tinted(0.6f).lathe(
            {{0.27f, 0}, {0.23f, 0.08f}, {0.23f, 0.9f}, {0.27f, 0.96f}, {0.2f, 0.9f}, {0, 0.2f}});
        for (int i = 0; i < 3; ++i) {
            // The yaw comes first, so each stick leans 7 degrees in its own direction.
            const Shape stick = shape.with(darkWood()).turned({0, 120 * float(i), 0}).turned({7, 0, 0});
            stick.tube({{0, 0.2f, 0}, {0, 1.55f, 0}, {0, 1.68f, 0.07f}, {0, 1.64f, 0.18f}, {0, 1.53f, 0.2f}}, 0.025f,
                       4);
            // The first stick stays a bare cane; the others get a furled cloth, which leans with
            // them because it is drawn in the stick's own frame.
            if (i > 0) stick.with(wool(), rgb(0x303034)).lathe({{0.04f, 0.5f}, {0.1f, 1.25f}, {0, 1.3f}}, 5);
        }
    });
}

Prop telephone() {
    return {[](Shape& shape) {
                const Shape black = shape.with(enamel()).tinted(0.13f);
                // Four sides turn the lathe's round body into a squared one that narrows upward.
                black.lathe({{0.25f, 0}, {0.24f, 0.06f}, {0.13f, 0.22f}, {0, 0.22f}}, 4);
                shape.with(enamel()).at({0, 0.145f, 0.195f}, {-35, 0, 0}).disc(0.085f, 8);
                // The receiver lies beside the body, off its rest, and the cord below ends next to
                // it.
                const Shape receiver = black.at({0.38f, 0.05f, 0.12f}, {0, 70, 0});
                receiver.tube(arc(Vec3(0), {0.17f, 0.07f}, 0, 180, 4), 0.03f, 4);
                for (const Shape& end : receiver.sides(0.17f)) end.ellipsoid(Vec3(0), {0.07f, 0.05f, 0.07f}, 6);
                // The cord loops 0.45 below the base at z = 0.5, so it hangs over the front edge
                // of whatever the telephone stands on. Set further back than that, the loop would
                // run through the top. The prop's stated height leaves the loop out.
                black.tube(curve({{0, 0.03f, 0.15f},
                                  {0.05f, 0.02f, 0.45f},
                                  {0.15f, -0.45f, 0.5f},
                                  {0.3f, 0.02f, 0.45f},
                                  {0.33f, 0.03f, 0.28f}},
                                 2),
                           0.014f, 3);
            },
            {0.8f, 0.25f, 0.5f}};
}

Prop witheredBouquet() {
    return vase().with({[](Shape& shape) {
        for (int i = 0; i < 9; ++i) {
            // Nine stalks, 40 degrees apart, spread evenly around the vase; only height and reach
            // are left to chance.
            const Shape stalk = shape.with(plain(), rgb(0x4c4428)).turned({0, 40 * float(i), 0});
            const float top = shape.random().between(0.85f, 1.3f), out = shape.random().between(0.25f, 0.55f);
            stalk.tube({{0, 0.3f, 0}, {0, top * 0.8f, out * 0.3f}, {0, top, out * 0.75f}, {0, top - 0.1f, out}}, 0.012f,
                       3);
            // The head spans from 0.24 to 0.08 below the stalk's highest point, so the drooping
            // tip, at 0.1 below, ends inside it.
            stalk.with(plain(), rgb(0x503430))
                .at({0, top - 0.24f, out})
                .lathe({{0, 0.03f}, {0.07f, 0}, {0.05f, 0.12f}, {0, 0.16f}}, 5);
        }
    }});
}

Prop uprightPiano() {
    const auto build = [](Shape& shape) {
        const Shape wood = finished(shape, Finish::walnut).tinted(0.55f);
        wood.box({0, 1.04f, -0.22f}, {2.6f, 2.08f, 0.6f}, 0.03f, face::bottom);
        mouldedTop(wood.at({0, 0, -0.2f}), {2.74f, 0.72f}, 2.15f);
        wood.box({0, 1.08f, 0.3f}, {2.6f, 0.16f, 0.48f});
        // Drawn once and mirrored, so the pedals, 1.08 in from 1.22, come out as a pair 0.14
        // either side of the middle.
        for (const Shape& side : wood.sides(1.22f)) {
            turnedLeg(side.at({0, 0, 0.42f}), 1, 0.08f);
            side.box({0, 1.24f, 0.28f}, {0.14f, 0.2f, 0.46f}, 0.05f);
            side.at({-0.62f, 0.55f, 0.08f}).box(Vec3(0), {1, 0.65f, 0.06f}, 0.025f, face::back);
            side.at({-0.3f, 1.72f, 0.08f}).box(Vec3(0), {0.45f, 0.5f, 0.06f}, 0.025f, face::back);
            side.with(brass()).slab({-1.08f, 0.1f, 0.2f}, {0.08f, 0.03f, 0.26f});
        }
        // The key bed's top is at 1.16 and the keys are 0.06 thick, so centring them at 1.19 rests
        // them exactly on it.
        keyboard(shape.at({0, 1.19f, 0.36f}));
        wood.slab({0, 1.42f, 0.15f}, {1.2f, 0.04f, 0.16f});
        for (const Shape& page : shape.with(newsprint()).sides(0.2f))
            page.at({0, 1.7f, 0.16f}, {-12, -6, 0}).slab(Vec3(0), {0.39f, 0.52f, 0.01f});
    };
    // Two solid boxes follow the outline: the case at full height, and the keyboard at 1.22, which
    // leaves the space above the keys free. The lower box reaches the floor, so nobody walks in
    // under the keys.
    return {build,
            {2.7f, 2.15f, 1.1f},
            {{{-1.3f, 0, -0.55f}, {1.3f, 2.15f, 0.16f}}, {{-1.3f, 0, 0}, {1.3f, 1.22f, 0.55f}}}};
}

Prop television() {
    Prop set = solidProp({1.5f, 1.75f, 0.9f}, [](Shape& shape) {
        const Shape teak = finished(shape, Finish::oak), metal = shape.with(brass());
        for (const Shape& corner : teak.corners(0.55f, 0.28f))
            corner.tube({{0.12f, 0, 0.1f}, {0, 0.72f, 0}}, 0.025f, 5, 0.05f);
        teak.box({0, 1.22f, 0}, {1.5f, 1.06f, 0.84f}, 0.05f);
        shape.with(iron()).slab({0, 1.22f, 0.42f}, {1.36f, 0.92f, 0.02f}, face::back);
        // The screen lies in front of the dark panel, whose face is at 0.43, so the panel shows as
        // a border around it.
        snowyScreen(shape.at({0.14f, 1.22f, 0.45f}), {0.98f, 0.78f});
        for (const float y : {1.5f, 1.3f}) knob(metal.at({-0.53f, y, 0.43f}));
        for (const float y : {0.9f, 0.97f, 1.04f, 1.11f})
            metal.slab({-0.53f, y, 0.44f}, {0.2f, 0.025f, 0.02f}, face::back);
        metal.ellipsoid({0, 1.76f, -0.1f}, {0.12f, 0.08f, 0.12f}, 6);
        for (const float x : {-0.55f, 0.4f}) metal.rod({0, 1.8f, -0.1f}, {x, 2.7f, -0.15f}, 0.012f, 3);
    });
    // The light hangs half a unit in front of the screen, clear of the cabinet, and has the same
    // cold tint as the snow.
    set.lights = {{{0.14f, 1.25f, 0.95f}, Vec3(0.42f, 0.62f, 1) * 7.0f, 0.35f}};
    return set;
}

Prop parlourFireplace(float ceiling) {
    const auto build = [=](Shape& shape) {
        const Shape stone = shape.with(limewash(), rgb(0x9c968c)), soot = shape.with(sootyBrick()).aligned();
        // The chimney breast fills the space from 2.2 up to the ceiling, behind the mantel's upper
        // edge. The ceiling must be higher than 2.3, or the upper solid box turns inside out.
        stone.aligned().slab({{-1.65f, 2.2f, 0}, {1.65f, ceiling, 0.8f}}, face::back | face::top | face::bottom);
        // The back of the hearth is 2 wide and the opening between the piers 1.8, so its edges are
        // hidden behind them.
        soot.tinted(0.35f).slab({{-1, 0, 0}, {1, 1.7f, 0.12f}}, face::back);
        soot.box({0, 0.05f, 0.85f}, {3.7f, 0.1f, 1.7f}, 0.03f, face::bottom);
        const Shape wood = finished(shape, Finish::walnut);
        for (const Shape& side : shape.sides(1.28f)) {
            side.with(sootyBrick()).aligned().slab({0, 0.85f, 0.42f}, {0.76f, 1.7f, 0.84f});
            finished(side, Finish::walnut)
                .at({0.12f, 0.1f, 0.9f})
                .lathe({{0.22f, 0}, {0.22f, 0.25f}, {0.15f, 0.3f}, {0.13f, 1.35f}, {0.21f, 1.5f}, {0.21f, 1.6f}});
        }
        // The beam starts at 1.69, a hair below the top of the piers at 1.7, so no slit shows
        // between them.
        wood.box({0, 1.95f, 0.52f}, {3.4f, 0.52f, 1.04f}, 0.03f, face::back);
        cornice(wood.at({0, 0, 0.6f}), {3.5f, 1.2f}, 2.3f, 0.16f);
        wood.slab({0, 2.28f, 0.62f}, {3.5f, 0.05f, 1.24f}, face::bottom);
        // Raised by 0.1, the thickness of the hearth slab, so that the coals lie on it.
        embers(shape.at({0, 0.1f, 0.55f}));
        const Shape bars = shape.with(iron());
        bars.tube({{-1, 0.45f, 0.85f}, {-0.9f, 0.45f, 1.3f}, {0.9f, 0.45f, 1.3f}, {1, 0.45f, 0.85f}}, 0.025f, 4);
        // Seven uprights, 0.3 apart, reach from -0.9 to 0.9, the straight part of the rail. Their
        // points rise 0.1 above it.
        for (int i = -3; i <= 3; ++i)
            bars.at({0.3f * float(i), 0.1f, 1.3f}).lathe({{0.02f, 0}, {0.02f, 0.42f}, {0, 0.55f}}, 4);
    };
    // The lower box takes in the mantel and grate, the upper one the narrower chimney breast. The
    // light stands in front of the flames and the beam, so that it reaches the room.
    return {build,
            {3.7f, ceiling, 1.7f},
            {{{-1.7f, 0, 0}, {1.7f, 2.3f, 1.25f}}, {{-1.65f, 2.3f, 0}, {1.65f, ceiling, 0.8f}}},
            {{{0, 0.95f, 1.15f}, Vec3(1, 0.45f, 0.18f) * 9.0f, 0.25f}}};
}

Prop mantelClock() {
    return {[](Shape& shape) {
                finished(shape, Finish::walnut)
                    .extrude({{-0.5f, 0},
                              {0.5f, 0},
                              {0.48f, 0.1f},
                              {0.27f, 0.2f},
                              {0.2f, 0.42f},
                              {0, 0.52f},
                              {-0.2f, 0.42f},
                              {-0.27f, 0.2f},
                              {-0.48f, 0.1f}},
                             0.22f);
                // The case is 0.22 deep about its middle, so its front is at 0.11 and the dial
                // sits just clear of it.
                const Shape dial = shape.at({0, 0.29f, 0.12f});
                dial.with(clockFace()).mapped().disc(0.17f);
                // The two hands differ in length, about 0.13 and 0.09, and both stay within the
                // dial's 0.17. They are lifted 0.01 so that they do not sink into it.
                for (const Vec3 tip : {Vec3(0.03f, 0.13f, 0.01f), Vec3(-0.09f, -0.02f, 0.01f)})
                    dial.with(iron()).rod({0, 0, 0.01f}, tip, 0.008f, 3);
            },
            {1, 0.52f, 0.22f}};
}

}  // namespace art
