/*
 * Paints the finishes of furniture, metals, glass and organic stuffs. Each function gives define()
 * a name, a finish and a painter; the painter starts from a base colour, often mottled(), and lays
 * wear over it in order. A field such as chips or creases is often used more than once, for colour
 * and for stain or relief, so that these fall on the same spots. The order of the layers matters,
 * since a later cover hides what lies beneath.
 */
#include "art/materials/define.h"

namespace art::materials {
namespace {

/// One colour that wanders between two.
Canvas mottled(const Noise& noise, int across, std::uint32_t dark, std::uint32_t light) {
    // Centred on 0.5, the middle of the gradient; the factor 0.18 keeps most of the noise away
    // from its ends.
    return {noise.clouds(across, 0.8f) * 0.18f + 0.5f, {dark, light}};
}

/// 0 in the middle of a pane, rising to 1 at its frame and most of all in its corners.
Field towardFrame(Size size) {
    // The product peaks at 1/16 in the middle, so the factor 16 makes the result 0 there. At (0.5,
    // 0.1) it is about 0.37, at (0.1, 0.1) about 0.60, and 1 on the very edge.
    return {size, [](Vec2 uv) { return 1 - std::pow(16 * uv.x * (1 - uv.x) * uv.y * (1 - uv.y), 0.45f); }};
}

}  // namespace

Material plain() {
    // The braces fill Finish in the order of its fields: size, tile size, shine, then blending.
    // What is left out keeps its default.
    return define("plain", {small, 2, 0.1f}, [](const Noise& noise) {
        Canvas canvas = mottled(noise, 6, 0xdcdad5, 0xeae9e5);
        // dye() hands back the canvas itself, so soil() works on `canvas` in place and its result
        // need not be kept.
        soil(canvas.dye(ink(0xc8c4bc), scratches(noise, 50, 0.08f)), noise, 0.3f);
        return canvas;
    });
}

Material enamel() {
    return define("enamel", {large, 2, 0.45f}, [](const Noise& noise) {
        const Field chips = flakes(noise, 9, 2.55f) + specks(noise, 50, 2.5f);
        Canvas canvas = mottled(noise, 3, 0xd2cfc0, 0xe0ded3);
        // The blurred chips spread a brown stain beyond their outline, and the sharp chips then
        // cover its middle with dark metal. The other way round, the stain would tint the bare
        // metal.
        canvas.dye(ink(0xc49c6c), chips.blurred(4) * 3 + runs(noise) * 0.35f).cover(ink(0x2e2a29), chips);
        soil(canvas.dye(ink(0xb0a898, 0.6f), scratches(noise, 90, 0.07f)), noise, 0.4f);
        return canvas;
    });
}

Material porcelain() {
    return define("porcelain", {small, 1, 0.6f}, [](const Noise& noise) {
        Canvas canvas = mottled(noise, 3, 0xd9d8cf, 0xe6e6e0);
        soil(canvas.dye(ink(0xa89c84, 0.6f), crazing(noise, 16)), noise, 0.25f);
        return canvas;
    });
}

Material wax() {
    return define("wax", {small, 0.6f, 0.2f}, [](const Noise& noise) {
        Canvas canvas = mottled(noise, 3, 0xd6c9a4, 0xe6dec4);
        // The ramp cuts off the negative half of the streaks, so that drips stand out but no
        // grooves are cut.
        soil(canvas.emboss(ramp(0, 1, noise.streaks(12, 2, 0.3f)) * 3, 0.3f, 0.1f), noise, 0.25f);
        return canvas;
    });
}

Material iron() {
    return define("iron", {small, 1.5f, 0.25f}, [](const Noise& noise) {
        Canvas canvas = mottled(noise, 5, 0x363637, 0x535251);
        canvas.cover(ink(0x5c402c, 0.65f), ramp(0.5f, 2.2f, noise.clouds(6, 0.88f)))
            .cover(ink(0x8a8a88, 0.35f), scratches(noise, 50, 0.1f));
        // The specks are subtracted from the relief and so become pits.
        return canvas.emboss(noise.clouds(22, 0.7f) * 0.5f - specks(noise, 400, 1.5f), 0.4f, 0.2f)
            .vary(noise.grit(), 0.08f);
    });
}

Material rust() {
    return define("rust", {small, 1.5f}, [](const Noise& noise) {
        const Field scabs = flakes(noise, 7, 0.7f);
        Canvas canvas(noise.clouds(5, 0.86f) * 0.2f + 0.5f, {0x3e2c23, 0x5f3e2b, 0x734c32, 0x886442});
        canvas.cover(mottled(noise, 12, 0x352b27, 0x55402f), scabs * 0.7f);
        // The same scabs that were coloured darker above are raised here.
        return canvas.emboss(scabs + noise.clouds(30, 0.8f) * 0.4f, 0.35f, 0.2f).vary(noise.grit(), 0.12f);
    });
}

Material steel() {
    return define("steel", {small, 1.5f, 0.6f}, [](const Noise& noise) {
        Canvas canvas = mottled(noise, 3, 0x8f9394, 0xaeb1b1);
        canvas.vary(noise.streaks(3, 100, 0.9f), 0.03f).cover(ink(0xd8dada, 0.45f), scratches(noise, 90, 0.14f));
        // The ramp is 0 where the clouds are negative, so the rust spots gather in patches instead
        // of covering the metal evenly.
        soil(canvas.cover(ink(0x6a4c34, 0.6f), specks(noise, 600, 1.4f) * ramp(0, 2, noise.clouds(4))), noise, 0.4f);
        return canvas;
    });
}

Material brass() {
    return define("brass", {small, 1, 0.65f}, [](const Noise& noise) {
        // Centred on 0.6, a little toward the light end of the gradient.
        Canvas canvas(noise.clouds(4, 0.78f) * 0.11f + 0.6f, {0x5f4e2c, 0x9a8044, 0xbda25c});
        canvas.cover(ink(0x55705a, 0.5f), ramp(1.5f, 2.6f, noise.clouds(7, 0.85f)));
        soil(canvas.cover(ink(0xdcc888, 0.4f), scratches(noise, 80, 0.1f)), noise, 0.3f);
        return canvas;
    });
}

Material rubber() {
    return define("rubber", {small, 1, 0.1f}, [](const Noise& noise) {
        Canvas canvas = mottled(noise, 5, 0x282829, 0x3a3938);
        canvas.cover(ink(0x6a645a, 0.35f), ramp(0.2f, 2.6f, noise.clouds(6, 0.88f)));
        return canvas.dye(ink(0x808080), crazing(noise, 20)).vary(noise.grit(), 0.08f);
    });
}

Material glass() {
    return define("glass", {small, 2, 0.9f, Blending::alpha}, [](const Noise& noise) {
        Canvas canvas(noise.size, ink(0xa8bcb6, 0.16f));
        canvas.cover(ink(0xa8a490, 0.2f), ramp(-0.5f, 2.5f, noise.clouds(4, 0.8f)) + runs(noise));
        return canvas.cover(ink(0xdce4e0, 0.3f), scratches(noise, 30, 0.12f) + specks(noise, 120, 1.2f));
    });
}

Material windowPane() {
    return define("window_pane", {small, 2, 0.6f, Blending::alpha}, [](const Noise& noise) {
        Canvas canvas = sheet(noise.size, ink(0x94a4a4, 0.12f));
        // The dirt spans the whole texture once, so uv 0..1 is one pane with its frame around it.
        const Field dirt = towardFrame(noise.size) + noise.clouds(5, 0.8f) * 0.09f;
        canvas.cover(ink(0x8c8872, 0.3f), runs(noise) + specks(noise, 300, 1.2f))
            .cover(ink(0x75705a, 0.75f), ramp(0.05f, 1, dirt));
        // The cracks come after the dirt, which would otherwise hide them near the frame.
        return canvas.cover(ink(0xd0dcdc, 0.5f), cracks(noise, 1, 0.5f));
    });
}

Material mirror() {
    return define("mirror", {small, 2, 1}, [](const Noise& noise) {
        Canvas canvas(noise.size, [](Vec2 uv) {
            // Two gleams follow lines of equal slant: a broad one at 0.5 and a narrow, weaker one
            // at 0.85. At uv (0.5, 0) the slant is 0.5, so the gradient is read at 0.5 + 0.3 =
            // 0.8, while the second gleam adds nothing.
            const float slant = uv.x + uv.y * 0.45f;
            return gradient({0x3c4546, 0x879292}, 0.5f - uv.y * 0.3f + 0.3f * ramp(0.22f, 0, std::abs(slant - 0.5f)) +
                                                      0.15f * ramp(0.06f, 0, std::abs(slant - 0.85f)));
        });
        // The gleams do not meet at opposite edges, so this picture must not be treated as one
        // that repeats.
        canvas.tiles = false;
        // Runs from about 0 in the middle to about 3 at the frame. Brown sets in above 0 and black
        // only from 1.7, so the black spots keep to the border.
        const Field foxing = towardFrame(noise.size) * 3 + noise.clouds(14, 0.9f) * 0.45f;
        canvas.dye(ink(0xb8a888), ramp(0, 2, foxing))
            .cover(ink(0x24211c, 0.85f), ramp(1.7f, 2.1f, foxing) + specks(noise, 140, 2));
        return canvas.cover(ink(0xb8c4c4, 0.7f), cracks(noise, 1, 0.7f));
    });
}

Material bark() {
    return define("bark", {small, 1.5f}, [](const Noise& noise) {
        // abs() folds the streaks, so that their zero crossings become narrow valleys, the
        // fissures between the plates.
        const Field plates = ramp(-0.2f, 1, abs(noise.streaks(10, 2, 0.5f))), rough = noise.streaks(24, 14, 0.8f);
        Canvas canvas(plates * 0.7f + rough * 0.12f, {0x2a231d, 0x52483c, 0x7a7264});
        // Multiplied by the plates, the pale growth thins out in the fissures.
        canvas.cover(ink(0x8a947a, 0.55f), flakes(noise, 6, 1.2f) * plates);
        return canvas.emboss(plates * 4 + rough * 0.6f, 0.45f, 0.2f);
    });
}

Material bone() {
    return define("bone", {small, 1, 0.1f}, [](const Noise& noise) {
        Canvas canvas = mottled(noise, 4, 0xb8a984, 0xdcd4ba);
        canvas.vary(noise.streaks(5, 60, 0.8f), 0.02f)
            .dye(ink(0x80705a), cracks(noise, 4, 0.3f) + specks(noise, 300, 1));
        soil(canvas, noise, 0.7f);
        return canvas;
    });
}

Material flesh() {
    return define("flesh", {small, 1, 0.6f}, [](const Noise& noise) {
        const Field fibres = noise.roughen(noise.streaks(5, 40, 0.7f), 3, 4);
        Canvas canvas(fibres * 0.12f + noise.clouds(4) * 0.14f + 0.5f, {0x451b1b, 0x753633, 0x96584e});
        // The first ramp is 1 where the streaks cross zero and 0 from 0.2 away, which draws thin
        // veins; the second fades them out in places.
        const Field fat = ramp(0.2f, 0, abs(noise.streaks(3, 6, 0.6f))) * ramp(-1, 1.2f, noise.clouds(5));
        return canvas.cover(ink(0xcfb09a, 0.8f), fat).emboss(fibres * 0.6f + fat, 0.35f, 0.2f);
    });
}

Material leather() {
    return define("leather", {small, 1.2f, 0.25f}, [](const Noise& noise) {
        // Thin lines along the zero crossings of the streaks, as with the fat in flesh(), but
        // narrower. They are subtracted from the relief below.
        const Field creases = ramp(0.12f, 0, abs(noise.streaks(3, 8, 0.5f))) * ramp(-1, 1.5f, noise.clouds(6));
        Canvas canvas = mottled(noise, 4, 0x533a29, 0x7a583c);
        canvas.cover(ink(0x9c8060, 0.45f), ramp(0.6f, 2.4f, noise.clouds(5, 0.85f)) + crazing(noise, 18) * 0.6f);
        // The edge of a cell is low and its inside high, which gives a grain of small bumps with
        // furrows between them.
        return canvas.emboss(ramp(0, 2, noise.cells(56, 56).edge) * 0.4f - creases * 1.3f, 0.35f, 0.25f);
    });
}

Material cardboard() {
    return define("cardboard", {small, 2}, [](const Noise& noise) {
        Canvas canvas = mottled(noise, 4, 0x917a56, 0xa38c66);
        // 64 flutes, a whole number, so that the wave closes where the texture repeats.
        canvas.vary({noise.size, [](Vec2 uv) { return wave(uv.x * 64); }}, -0.045f)
            .emboss(abs(noise.clouds(3, 0.3f)) * 4, 0.3f, 0.1f);
        dampen(canvas, noise, 0.5f);
        soil(canvas, noise, 0.5f);
        return canvas;
    });
}

}  // namespace art::materials
