/*
 * Paints stains and scratches as see-through canvases to be blended over other surfaces. Most
 * painters build a field that is high where the mark is thick, often a `mound` roughened with
 * noise, and turn it into colour and opacity. Water marks, blood and scratches each share a helper
 * for that last step. `stain` picks the painter from a table by the enumerator's position and
 * fades the borders of whatever it returns.
 */
#include <array>

#include "art/materials/define.h"

namespace art::materials {
namespace {

constexpr Color white{1};

/// 1 at `centre`, falling evenly to 0 at `radii` from it and on below.
Field mound(Size size, Vec2 centre, Vec2 radii) {
    // The function captures by value because the field may call it after `mound` has returned.
    // Values keep falling below 0 outside the radii, so the little noise that callers add can
    // shift the outline but not raise spots far away.
    return {size, [=](Vec2 uv) { return 1 - glm::length((uv - centre) / radii); }};
}

/// Clear, but of `hex` already, so that filtering draws no dark rim round what is painted.
Canvas clear(const Noise& noise, std::uint32_t hex) {
    return sheet(noise.size, ink(hex, 0));
}

/// Brown water that has dried in stages wherever `wet` is above 0.
Canvas tideMarks(const Noise& noise, const Field& wet) {
    Canvas canvas = clear(noise, 0x4c3a20);
    // Uneven strength lets parts of each ring fade, so that the outlines look broken.
    const Field strength = ramp(-2.5f, 1.5f, noise.clouds(7, 0.75f));
    // A higher level encloses a smaller area, so the rings nest and the thin washes add up toward
    // the wettest part.
    for (const float level : {0.12f, 0.3f, 0.42f, 0.62f}) {
        const Field soaked = ramp(level - 0.012f, level, wet) * strength;
        // The wash covers everything above the level. The reversed ramp limits the darker coat to
        // a rim just inside it: for level 0.3, it has faded out by 0.355.
        canvas.cover(ink(0x54401f, 0.16f), soaked)
            .cover(ink(0x3f2c14, 0.38f), soaked * ramp(level + 0.055f, level, wet));
    }
    return canvas;
}

Canvas driedBlood(const Noise& noise, const Field& depth) {
    // Colour follows the blurred depth, from light brown where thin to near black where thick. The
    // cut below uses the sharp depth, so edges stay crisp, and removes everything at depth 0 or
    // less.
    Canvas canvas(depth.blurred(2) * 0.75f + noise.clouds(9, 0.75f) * 0.12f, {0x5e281c, 0x4a1812, 0x260c0a});
    return canvas.cut(ramp(0, 0.8f, depth) * 0.93f);
}

Canvas damp(const Noise& noise) {
    // The centre lies close to the top edge and the vertical radius is long, so the damp seems to
    // spread downward, to about y = 0.88.
    return tideMarks(noise, mound(noise.size, {0.5f, 0.08f}, {0.46f, 0.8f}) + noise.streaks(9, 2, 0.55f) * 0.09f);
}

Canvas waterRing(const Noise& noise) {
    return tideMarks(noise, mound(noise.size, {0.5f, 0.5f}, Vec2(0.45f)) + noise.clouds(4, 0.52f) * 0.08f);
}

Canvas mould(const Noise& noise) {
    const Field growth = mound(noise.size, {0.5f, 0.5f}, Vec2(0.48f)) + noise.clouds(6, 0.7f) * 0.15f;
    // A soft bloom under colonies that run together toward the middle, as damp spreads it.
    const Field colonies = growth + noise.clouds(14, 0.7f) * 0.22f + noise.clouds(40, 0.6f) * 0.05f;
    Canvas canvas = clear(noise, 0x2c3020);
    // The coats darken as their thresholds rise, so each darker one keeps to a smaller area within
    // the last. The pale specks that follow show only where growth is above 0.5.
    canvas.cover(ink(0x3c4028, 0.4f), ramp(-0.05f, 0.7f, growth))
        .cover(ink(0x1e2216, 0.6f), ramp(0.3f, 0.75f, colonies))
        .cover(ink(0x14170f, 0.8f), ramp(0.55f, 0.95f, colonies));
    return canvas.cover(ink(0x9ca088, 0.35f), specks(noise, 300, 2) * ramp(0.5f, 0.85f, growth));
}

Canvas blood(const Noise& noise) {
    const Field drops = stencil(noise.size, [&](const Pen& pen) {
        auto random = noise.random();
        for (int i = 0; i < 130; ++i) {
            const Vec2 way = heading(random.spread(180));
            // Cubing makes most drops tiny, as 0.5 becomes 0.125, and the factor 0.5 - reach
            // shrinks those that flew far: the width is at most 0.044 at reach 0.15 but about
            // 0.009 at 0.44.
            const float reach = random.between(0.15f, 0.44f),
                        width = std::pow(random.unit(), 3.0f) * (0.5f - reach) * 0.12f + 0.002f;
            // The line widens from a fifth of the width to all of it, so the thin tail points back
            // to the centre.
            pen.fill(
                line({0.5f + way * (reach - width * random.between(0, 4)), 0.5f + way * reach}, width * 0.2f, width),
                white);
        }
    });
    // `max` joins the drops to the central pool without making the blood thicker where they
    // overlap.
    return driedBlood(
        noise,
        max(drops, ramp(0.28f, 0.4f, mound(noise.size, {0.5f, 0.5f}, Vec2(0.33f)) + noise.clouds(9, 0.5f) * 0.13f)));
}

Canvas soot(const Noise& noise) {
    // The plume is densest near the bottom and thins out as it rises, to nothing near the top
    // edge.
    const Field plume = mound(noise.size, {0.5f, 0.85f}, {0.45f, 0.85f}) + noise.streaks(7, 3, 0.65f) * 0.07f;
    return clear(noise, 0x12100e).cover(ink(0x12100e, 0.9f), ramp(0, 0.95f, plume));
}

Canvas grime(const Noise& noise) {
    const Field dirt = mound(noise.size, {0.5f, 0.5f}, Vec2(0.48f)) + noise.clouds(6, 0.85f) * 0.13f;
    return clear(noise, 0x241d14).cover(ink(0x241d14, 0.65f), ramp(0, 1, dirt));
}

Canvas dragMarks(const Noise& noise) {
    const Field bristles = noise.streaks(2, 50, 0.75f), blots = noise.clouds(7, 0.7f);
    return driedBlood(noise,
                      {noise.size, [&](Vec2 uv) {
                           // Bends the middle of the smear into a shallow wave. The bristles are
                           // sampled by this distance, so their streaks follow the bend.
                           const float across = uv.y - 0.5f + 0.05f * std::sin(uv.x * 7);
                           const float load = ramp(0.3f, 0.05f, std::abs(across)) * ramp(0.02f, 0.16f, uv.x);
                           // The base falls from 1.05 at the left to 0.2 at the right, so toward
                           // the end the noise outweighs it and the smear breaks into separate
                           // streaks.
                           return load * (1.05f - uv.x * 0.85f + bristles({uv.x, across}) * 0.28f + blots(uv) * 0.13f);
                       }});
}

Canvas handprints(const Noise& noise) {
    const Field prints = stencil(noise.size, [](const Pen& whole) {
        // One pen is mirrored, so the two hands differ and their thumbs point at each other.
        for (const Pen& pen : {whole.at({0.3f, 0.42f}, 0.2f, -12).mirrored(), whole.at({0.7f, 0.34f}, 0.2f, 14)}) {
            // The hole is the hollow of the palm, which presses less.
            pen.fill(without(ellipse({0, 0.1f}, {0.42f, 0.48f}), ellipse({-0.03f, 0.05f}, {0.13f, 0.16f})), white,
                     0.06f);
            pen.fill(curve({{-0.42f, 0.3f}, {-0.68f, 0.08f}, {-0.85f, -0.2f}}, 0.22f, 0.17f), white);
            for (int i = 0; i < 4; ++i) {
                // The fingers fan out by 17 degrees each. The length is greatest near i = 1.1,
                // giving 0.668 for the second finger and 0.452 for the last.
                const Vec2 way = heading(-106 + 17 * float(i)), knuckle = Vec2(0, 0.5f) + way * 0.95f;
                pen.fill(line({knuckle, knuckle + way * (0.68f - 0.12f * std::abs(float(i) - 1.1f))}, 0.17f, 0.14f),
                         white);
                const float x = 0.19f * float(i) - 0.3f;
                // Drips run down from the palm. i * 3 % 4 gives 0, 3, 2, 1, so their ends lie at
                // 1.2, 2.25, 1.9 and 1.55, not in an even slope.
                pen.fill(line({{x, 0.4f}, {x * 1.1f, 1.2f + 0.35f * float(i * 3 % 4)}}, 0.14f, 0.01f), {1, 1, 1, 0.6f});
            }
        }
    });
    return driedBlood(noise, noise.roughen(prints, 20, 0.8f) * (noise.streaks(40, 16, 0.8f) * 0.2f + 0.7f));
}

/// Pale grooves with a shadow along one side.
Canvas gouged(const Noise& noise, const std::function<void(const Pen&)>& draw) {
    const Field grooves = noise.roughen(stencil(noise.size, draw), 24, 0.25f);
    Canvas canvas = clear(noise, 0x30261c);
    // Reading the grooves 0.006 further on moves this dark copy up and to the left. The pale
    // grooves painted next hide all but a sliver of it.
    canvas.cover(ink(0x1e1710, 0.85f), {noise.size, [&](Vec2 uv) { return grooves(uv + 0.006f); }});
    return canvas.cover(ink(0xcfc3a6), grooves * (noise.grit() * 0.3f + 0.85f));
}

Canvas tally(const Noise& noise) {
    return gouged(noise, [&](const Pen& whole) {
        auto random = noise.random();
        for (int group = 0; group < 11; ++group) {
            // Four groups fill a row, so group 10 stands in column 2 of row 2, near (0.55, 0.76).
            const Vec2 place{0.13f + 0.21f * float(group % 4),
                             0.22f + 0.27f * float(group / 4) + random.spread(0.025f)};
            const Pen pen = whole.at(place, 0.04f, random.spread(8));
            for (int i = 0; i < 4; ++i)
                pen.fill(leaf({float(i), -2 + random.spread(0.4f)},
                              {float(i) + random.spread(0.3f), 2 + random.spread(0.5f)}, 0.24f, 0.02f),
                         white);
            // The last group gets no cross stroke, so the count breaks off at four.
            if (group < 10) pen.fill(leaf({-0.8f, 1.2f}, {3.9f, -1 + random.spread(0.5f)}, 0.26f, -0.03f), white);
        }
    });
}

Canvas clawMarks(const Noise& noise) {
    return gouged(noise, [&](const Pen& whole) {
        auto random = noise.random();
        for (int swipe = 0; swipe < 4; ++swipe) {
            const Pen pen =
                whole.at({0.2f + 0.16f * float(swipe), 0.5f + random.spread(0.1f)}, 0.04f, random.spread(20));
            // The four cuts start 1 apart and end 0.8 apart, drawing together like the claws of
            // one paw.
            for (int i = 0; i < 4; ++i)
                pen.fill(leaf({float(i), -6 + random.spread(1)}, {float(i) * 0.8f, 6 + random.spread(2)}, 0.25f, 0.04f),
                         white);
        }
    });
}

struct StainKind {
    const char* name;
    Canvas (*paint)(const Noise&);
};

// `stain` indexes this table with the enumerator's value, so the rows must keep the order of
// `Stain`. The name becomes part of the material's name, as in "stain_damp".
constexpr std::array<StainKind, stainCount> kinds{{{"damp", damp},
                                                   {"mould", mould},
                                                   {"blood", blood},
                                                   {"soot", soot},
                                                   {"drag_marks", dragMarks},
                                                   {"tally", tally},
                                                   {"handprints", handprints},
                                                   {"claw_marks", clawMarks},
                                                   {"water_ring", waterRing},
                                                   {"grime", grime}}};

}  // namespace

Material stain(Stain kind) {
    // The reference stays valid inside the painter, however late it runs, because `kinds` lasts as
    // long as the program.
    const StainKind& stain = kinds[std::size_t(kind)];
    return define(
        std::string("stain_") + stain.name, {.size = small, .blending = Blending::alpha}, [&stain](const Noise& noise) {
            Canvas canvas = stain.paint(noise);
            // A stain is a single mark, so its canvas must not wrap round.
            canvas.tiles = false;
            // Multiplying the two ramps clears the border on all sides, so a mark that reaches the
            // edge fades out instead of ending in a straight line.
            return canvas.cut({noise.size, [](Vec2 uv) {
                                   return ramp(0.004f, 0.07f, offWhole(uv.x)) * ramp(0.004f, 0.07f, offWhole(uv.y));
                               }});
        });
}

}  // namespace art::materials
