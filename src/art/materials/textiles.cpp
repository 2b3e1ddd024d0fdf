/*
 * Paints the cloth, wicker, rope, lace and rug textures, each as a recipe handed to `define`. A
 * recipe starts from a flat colour or a repeating height pattern, then layers variation, stains
 * and dirt onto one canvas, so the order of the calls decides what lies over what. Patterns use
 * whole repeat counts so that a tile meets itself at its edges. Most fabrics share one step for
 * uneven threads and creases, while rugs branch by number into a striped kind and an ornamental
 * kind.
 */
#include <array>

#include "art/materials/define.h"

namespace art::materials {
namespace {

/// The height, from 0 to 1, of a plain weave with an even number of threads each way.
Field weave(const Noise& noise, Vec2 threads) {
    // The half-rate term carries a thread over one crossing and under the next, and the floor of
    // the other coordinate shifts each neighbouring thread by one crossing. That term repeats
    // every two threads, hence the even counts: 44 threads make 22 full periods, while 45 would
    // end half a period out at the tile's edge.
    return {noise.size, [&](Vec2 uv) {
                const Vec2 place = uv * threads;
                const float warp = wave(place.x) * (0.55f + 0.45f * wave((place.y + std::floor(place.x) + 0.5f) / 2));
                const float weft = wave(place.y) * (0.55f + 0.45f * wave((place.x + std::floor(place.y) - 0.5f) / 2));
                return std::max(warp, weft);
            }};
}

/// Gives cloth its uneven threads and its creases.
Canvas woven(Canvas cloth, const Noise& noise, float coarseness) {
    const int threads = noise.size.x / 3;
    cloth.vary(noise.streaks(threads, 9, 0.8f) + noise.streaks(9, threads, 0.8f), 0.022f * coarseness);
    // `abs` folds the noise at zero and the negative factor turns those folds into the highest
    // points, so creases come out as sharp ridges. `cloth` is a copy, so a caller has to use the
    // returned canvas.
    return cloth.emboss(abs(noise.streaks(3, 5, 0.35f)) * -3, 0.15f, 0.02f);
}

using Dyes = std::array<std::uint32_t, 5>;

Canvas ragRug(const Noise& noise, const Dyes& dyes) {
    constexpr int rags = 96;
    std::array<std::uint32_t, rags> bands{};
    auto random = noise.random();
    // Fills the bands up to the middle and mirrors them: band 1 also goes to 95, band 2 to 94,
    // while 0 and 48 map to themselves. The stripes therefore match on both sides of the tile's
    // edge. Testing `i > 0` first keeps the look back at the previous band inside the array.
    for (int i = 0; i <= rags / 2; ++i) {
        bands[i] = i > 0 && random.chance(0.55f) ? bands[i - 1] : dyes[random.range(0, int(dyes.size()))];
        bands[wrap(-i, rags)] = bands[i];
    }
    Canvas rug(noise.size, [&](Vec2 uv) {
        return brightened(ink(bands[int(uv.x * rags)]), 0.88f + 0.24f * noise.lot(int(uv.x * rags)));
    });
    // 96 threads across give each rag a thread of its own, and both counts are even, as `weave`
    // needs.
    const Field knots = weave(noise, {rags, 64});
    rug.vary(noise.streaks(rags, 10, 0.8f), 0.1f)
        .vary(knots + -0.6f, 0.45f)
        .cover(ink(0xa8a08c, 0.25f), ramp(0.75f, 1, knots));
    rug = noise.roughen(rug, 4, 0.55f);
    soil(rug.cover(ink(0x80786a, 0.35f), ramp(-1, 2.4f, noise.clouds(4, 0.75f))), noise, 1);
    return rug;
}

// Works from the largest shape inwards, each fill covering the middle of the one before, so the
// order matters. Petals alternate between two dyes, which closes evenly round the ring only when
// `points` is even; the callers pass 4, 8, 12 or 16.
void rosette(const Pen& pen, const Dyes& dyes, int points) {
    pen.fill(star({0, 0}, 1.08f, points, 0.74f), ink(dyes[3]));
    pen.fill(star({0, 0}, 1, points, 0.72f), ink(dyes[1]));
    for (int i = 0; i < points; ++i) {
        const Vec2 way = heading(360 * float(i) / float(points) - 90);
        pen.fill(leaf(way * 0.4f, way * 0.88f, 1.5f / float(points)), ink(dyes[i % 2 ? 4 : 2]));
    }
    pen.fill(star({0, 0}, 0.42f, 8, 0.75f), ink(dyes[3]));
    pen.fill(star({0, 0}, 0.3f, 4, 0.6f), ink(dyes[0]));
}

/// `dyes` are the field, the border and three for the ornament.
Canvas carpet(const Noise& noise, const Dyes& dyes, int points) {
    // The pen measures both axes in canvas widths, so a rug of 768 by 512 is 1 by 2/3 and `half`
    // is both its centre and its half extent.
    constexpr Vec2 half{0.5f, 1 / 3.0f};
    Canvas rug = sheet(noise.size, ink(dyes[0]));
    const Pen pen = Pen(rug).at(half);
    for (int column = -9; column <= 9; ++column) {
        for (int row = -5; row <= 5; ++row) {
            const Pen motif = pen.at(Vec2(column, row) * 0.042f, 0.019f);
            // Odd negative sums leave a remainder of -1, so comparing with 0 keeps the chequer
            // regular on both sides of the centre.
            if ((column + row) % 2 == 0)
                rosette(motif, dyes, 4);
            else
                motif.fill(outline(star({0, 0}, 0.7f, 4, 0.4f), 0.14f), ink(dyes[2]));
        }
    }
    // These sit exactly on the corners of the inner field. The border painted later hides all but
    // the quarter that faces the middle.
    for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)})
        rosette(pen.at((half - 0.11f) * corner, 0.12f), dyes, points);
    for (const float side : {-0.2f, 0.2f}) rosette(pen.at({side, 0}, 0.06f), dyes, 8);
    rosette(pen.at({0, 0}, 0.165f), dyes, points);
    rosette(pen.at({0, 0}, 0.06f), dyes, 8);

    // Covers everything outside the inner field, including the spill of the outermost small
    // motifs: column 9 is centred at 0.378 and reaches about 0.398, past the field's edge at 0.39.
    // It has to follow the field ornament and precede the border ornament.
    pen.fill(without(box(-half * 2.0f, half * 2.0f), box(0.11f - half, half - 0.11f)), ink(dyes[1]));
    for (const float inset : {0.02f, 0.1f}) {
        const Shape band = box(inset - half, half - inset);
        pen.fill(outline(band, 0.018f), ink(dyes[3]));
        pen.fill(outline(band, 0.011f), ink(dyes[2]));
    }
    for (const float side : {-1.0f, 1.0f}) {
        // Swaps field and border dyes, because a rosette's body in `dyes[1]` would vanish against
        // a border of the same colour.
        const Dyes turned{dyes[1], dyes[0], dyes[2], dyes[3], dyes[4]};
        for (int i = -8; i <= 8; ++i)
            rosette(pen.at((half - 0.06f) * Vec2(float(i) / 8, side), 0.024f), turned, i % 2 ? 4 : 8);
        // Stops at 4/5 of the way because the rows above already filled the corners. The steps
        // nearly agree, 0.44 / 8 = 0.055 along and 0.273 / 5 = 0.055 up, and the 8 and 4 points
        // keep alternating round each corner.
        for (int i = -4; i <= 4; ++i)
            rosette(pen.at((half - 0.06f) * Vec2(side, float(i) / 5), 0.024f), turned, i % 2 ? 8 : 4);
    }
    const Field threads = noise.streaks(150, 40, 0.9f);
    rug.vary(noise.streaks(14, 1), 0.04f).vary(noise.grit(), 0.16f);
    rug.cover(ink(0x857a64, 0.62f), ramp(-0.8f, 2.8f, noise.clouds(4, 0.7f) + threads * 0.55f));
    soil(rug, noise, 1);
    return rug;
}

}  // namespace

Material linen() {
    return define("linen", {small, 1.5f}, [](const Noise& noise) {
        Canvas canvas = woven({noise.size, ink(0xd6d2c4)}, noise, 0.8f);
        dampen(canvas, noise, 0.25f);
        soil(canvas, noise, 0.35f);
        return canvas;
    });
}

Material wool() {
    return define("wool", {small, 1}, [](const Noise& noise) {
        Canvas canvas(noise.size, [](Vec2 uv) { return gradient({0xa9a6a0, 0xc6c3bc}, wave((uv.x + uv.y) * 44)); });
        soil(canvas.vary(noise.clouds(60, 0.9f), 0.04f).cover(ink(0xe0ded8, 0.5f), specks(noise, 200, 1.3f)), noise,
             0.35f);
        return woven(canvas, noise, 1);
    });
}

Material velvet() {
    return define("velvet", {small, 1.5f, 0.05f}, [](const Noise& noise) {
        Canvas canvas(noise.roughen(noise.streaks(5, 7, 0.68f), 4, 5) * 0.17f + 0.5f, {0x8f8c8a, 0xb0adaa, 0xd4d1cc});
        soil(canvas.vary(noise.grit(), 0.05f), noise, 0.3f);
        return canvas;
    });
}

Material ticking() {
    return define("ticking", {large, 1.5f}, [](const Noise& noise) {
        Canvas canvas(noise.size, [](Vec2 uv) {
            const float across = offWhole(uv.x * 18);
            // `across` runs from 0 at a stripe's middle to 0.5 between stripes. The broad stripe
            // has faded out by 0.13 and the thin line beside it starts at 0.17, so the two sums
            // never overlap.
            return gradient({0xbdb7a4, 0x596676},
                            ramp(0.13f, 0.09f, across) + ramp(0.05f, 0.01f, std::abs(across - 0.22f)));
        });
        dampen(canvas, noise, 0.9f);
        mildew(canvas, noise, 0.3f);
        soil(canvas, noise, 0.7f);
        return woven(canvas, noise, 1);
    });
}

Material burlap() {
    return define("burlap", {small, 0.8f}, [](const Noise& noise) {
        Canvas canvas(noise.roughen(weave(noise, {44, 44}), 8, 0.7f), {0x584932, 0x97835e, 0xae9a74});
        soil(canvas, noise, 0.7f);
        return woven(canvas, noise, 2);
    });
}

Material wicker() {
    return define("wicker", {small, 0.8f, 0.05f}, [](const Noise& noise) {
        Canvas canvas(noise.size, [&](Vec2 uv) {
            const int cane = int(uv.y * 24);
            // Each cane is shifted half a wave from the one above, giving the over and under of
            // the weave. With 24 canes, an even count, the shift also fits across the tile's edge.
            const float forward = wave(uv.x * 4 + 0.5f * float(cane)), round = std::sqrt(wave(uv.y * 24));
            const Color color = gradient({0x2e2316, 0x82683f, 0xb59a68}, round * (0.25f + 0.75f * std::sqrt(forward)) *
                                                                             (0.75f + 0.25f * noise.lot(cane)));
            return glm::mix(color, ink(0x7d6440), ramp(0.06f, 0.03f, forward));
        });
        soil(canvas.vary(noise.streaks(6, 90), 0.05f), noise, 0.6f);
        return canvas;
    });
}

Material rope() {
    return define("rope", {small / 2, 0.25f}, [](const Noise& noise) {
        const Field fibres = noise.streaks(3, 14, 0.8f);
        return Canvas({noise.size,
                       [&](Vec2 uv) {
                           // The second coordinate reaches 3, so this relies on `fibres` repeating
                           // outside 0 to 1. Adding `uv.x` slants the fibres.
                           return std::sqrt(wave((uv.x + uv.y) * 4)) * 0.75f + fibres({uv.x, uv.y * 2 + uv.x}) * 0.11f;
                       }},
                      {0x453823, 0x8e7a54, 0xb8a67e});
    });
}

Material lace() {
    return define("lace", {small, 1, 0, Blending::cutout, true}, [](const Noise& noise) {
        const Field net(noise.size, [](Vec2 uv) {
            return ramp(0.22f, 0.1f, std::min(offWhole((uv.x + uv.y) * 24), offWhole((uv.x - uv.y) * 24)));
        });
        const Field flowers = stencil(noise.size, [](const Pen& whole) {
            for (int i = 0; i < 8; ++i) {
                // The integer divisions place the flowers on alternate cells of a four by four
                // grid: flower 5 gives (1, 3) / 4, and flower 4 gives (0, 2) / 4.
                const Pen pen = whole.at(Vec2(i % 4, i / 4 * 2 + i % 2) / 4.0f, 0.17f);
                pen.fill(outline(circle({0, 0}, 0.2f), 0.16f), Color(1));
                for (int k = 0; k < 8; ++k)
                    pen.fill(leaf(heading(45 * float(k)) * 0.26f, heading(45 * float(k)) * 0.85f, 0.3f), Color(1));
                for (int k = 0; k < 20; ++k) pen.fill(circle(heading(18 * float(k)) * 0.97f, 0.09f), Color(1));
            }
        });
        Canvas canvas(flowers, {0xb0a890, 0xd8d2bc});
        soil(canvas, noise, 0.6f);
        return canvas.cut(max(net, flowers));
    });
}

Material rug(int number) {
    static constexpr std::array<Dyes, rugCount> dyes{{
        {0x4a5a70, 0xa8a28e, 0x707e8a, 0x33394a, 0x84483c},
        {0x7e3e34, 0x9c8a64, 0x4a3a30, 0xa89c84, 0x5a3030},
        {0x556044, 0x9a8650, 0x3c3a34, 0x9a9684, 0x70543c},
        {0x6e2a26, 0x262c3e, 0x94683c, 0xa89a78, 0x4c6058},
        {0x2e3c50, 0x642c28, 0x8c7448, 0xa09678, 0x5c7078},
        {0x454e34, 0x463024, 0x8a5034, 0x9c8c5c, 0x7c7c58},
    }};
    // Wrapping lets a caller pass a number beyond the last rug, and the name uses the wrapped
    // value, so equal rugs get equal names.
    const int which = wrap(number, rugCount);
    const std::string name = "rug_" + std::to_string(which);
    if (which < 3)
        return define(name, {{512, 256}, 4}, [which](const Noise& noise) { return ragRug(noise, dyes[which]); });
    // Rugs 3, 4 and 5 get 8, 12 and 16 points, all even for `rosette`. The dyes are static, so the
    // lambda needs to capture only the index.
    return define(name, {{768, 512}, 6},
                  [which](const Noise& noise) { return carpet(noise, dyes[which], 4 * (which - 1)); });
}

}  // namespace art::materials
