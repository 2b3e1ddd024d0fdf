/*
 * Paints walls, floors and roofing from mortar, plaster, bricks, stones, tiles and sheet iron.
 * Laid patterns start from Cells, whose `edge` tells how far a point is from the joint and whose
 * `lot` is a value for each piece; ramps over `edge` choose between joint and face, and `lot`
 * varies the colour. The helpers in the unnamed namespace build the beds, and the materials add
 * damage, then relief, and mostly dirt at the end. One mask usually drives both colour and relief,
 * so that the two match.
 */
#include "art/materials/define.h"
#include "art/paint/timber.h"

namespace art::materials {
namespace {

/// The same noise cut up, so that it does not carry on from one piece into the next.
Field piecewise(const Field& field, const Field& lot) {
    // `lot` is constant within a piece, so each piece reads the field from a place of its own: a
    // lot of 0.5 shifts by (3.65, 1.55). Pieces with equal lots would still carry on from each
    // other.
    return {field.size(), [&](Vec2 uv) { return field(uv + lot(uv) * Vec2(7.3f, 3.1f)); }};
}

Canvas mortar(const Noise& noise, Color color) {
    Canvas canvas(noise.size, color);
    // other(1) gives noise unlike the caller's, so the mortar's blotches do not follow those of
    // the wall.
    return canvas.vary(noise.other(1).clouds(8, 0.85f), 0.1f).vary(noise.grit(), 0.16f);
}

Canvas plaster(const Noise& noise, Color color, int crackCount) {
    const Field broken = cracks(noise, crackCount, 0.45f), fallen = flakes(noise, 13, 2.3f);
    Canvas canvas(noise.size, color);
    canvas.vary(noise.clouds(6, 0.8f), 0.022f).cover(mortar(noise, brightened(color, 0.88f)), fallen);
    // The cracks are drawn sharp and dark, then blurred for a wider stain around them. The same
    // field cuts them into the relief below.
    canvas.dye(ink(0x5a5044, 0.62f), broken).dye(ink(0xa09480), broken.blurred(3) * 0.7f);
    return canvas.emboss(noise.clouds(12, 0.55f) * 0.9f - fallen * 1.5f - broken, 0.3f, 0.2f);
}

Canvas brickwork(const Noise& noise) {
    const Cells bricks = noise.courses(7, 22, 0.5f, 1.5f);
    // Noise on the edge makes the outlines uneven. Below 1.3 there is only mortar, above 2.6 only
    // brick.
    const Field edge = bricks.edge + noise.clouds(30, 0.7f) * 0.65f, face = ramp(1.3f, 2.6f, edge);
    const Field clay = piecewise(noise.streaks(12, 20, 0.8f), bricks.lot),
                pits = specks(noise, 1500, 1.6f) + flakes(noise, 16, 1.7f);
    Canvas canvas = mortar(noise, ink(0x8a8373));
    canvas.cover(
        Canvas(bricks.lot + clay * 0.12f, {0x523c35, 0x72483a, 0x7e5140, 0x835a48, 0x927058}).vary(clay, 0.05f), face);
    canvas.cover(ink(0xb5ae9e, 0.4f), ramp(0.6f, 2.6f, noise.clouds(5, 0.82f))).vary(noise.other(2).grit(), 0.09f);
    // The relief rises until 4, further in than the colour does, which rounds the edges of the
    // bricks.
    soil(canvas.emboss(ramp(0.5f, 4, edge) * 3 + clay * 0.35f - pits, 0.45f, 0.3f), noise, 0.9f);
    return canvas;
}

/// Beds glazed tiles in dirty grout, and chips and cracks them.
Canvas grouted(Canvas glaze, const Noise& noise, const Cells& tiles) {
    // Where the clouds pass 1.6, up to 3 is taken off the edge, so that the grout below breaks
    // into the tile as a chip. At an edge of 3 and clouds of 2.1, 1.5 is left, and the grout
    // covers about 0.27.
    const Field edge = tiles.edge - ramp(1.6f, 2.6f, noise.clouds(26)) * 3, broken = cracks(noise, 5, 0.22f);
    // Subtracting 0.5 from the lot lets the tiles vary to both sides of the glaze's colour, not
    // just one.
    glaze.vary(tiles.lot + -0.5f, 0.12f).dye(ink(0x8a8070, 0.45f), crazing(noise, 40)).dye(ink(0x453d34), broken);
    glaze.dye(ink(0xa89878, 0.7f), ramp(8, 0, edge + noise.clouds(9, 0.7f) * 2.5f));
    glaze.cover(mortar(noise, ink(0x4a453b)), ramp(1.8f, 0.7f, edge)).emboss(ramp(0, 4, edge) * 1.8f, 0.3f, 0.15f);
    soil(glaze, noise, 0.7f);
    return glaze;
}

}  // namespace

Material limewash() {
    return define("limewash", {large, 5}, [](const Noise& noise) {
        Canvas canvas = plaster(noise, ink(0xbfbcb0), 2);
        // other(1) keeps the peeled patches apart from those where plaster() has already fallen.
        const Field peeled = flakes(noise.other(1), 9, 1.5f);
        canvas.vary(noise.streaks(70, 7, 0.8f), 0.012f).dye(ink(0xdedcd4), peeled).emboss(peeled * -0.6f, 0.4f, 0.1f);
        dampen(canvas, noise, 0.3f);
        mildew(canvas, noise, 0.35f);
        soil(canvas, noise, 0.45f);
        return canvas;
    });
}

Material crackedPlaster() {
    return define("cracked_plaster", {large, 5}, [](const Noise& noise) {
        Canvas canvas = plaster(noise, ink(0xaea798), 7);
        dampen(canvas, noise, 0.32f);
        soil(canvas, noise, 0.6f);
        return canvas;
    });
}

Material lathAndPlaster() {
    return define("lath_and_plaster", {large, 5}, [](const Noise& noise) {
        // One field of rot strips both coats. Apart from the small noise on `skim`, the finish
        // coat goes at about 0.7 and the coarse one at about 1, so a rot of 0.8 shows the coarse
        // coat and 1.2 the bare laths.
        const Field rot = noise.streaks(3, 4, 0.52f), skim = ramp(0.72f, 0.66f, rot + noise.clouds(20) * 0.1f),
                    base = ramp(1.02f, 0.96f, rot);
        Canvas canvas =
            layBoards(noise, {.count = 44, .light = ink(0x8a7052), .dark = ink(0x4c3a28), .gap = 1.8f, .variety = 0.4f})
                .color;
        // The blurred mask spreads past the plaster and darkens the laths along its edge like a
        // shadow. This has to precede the coats, which hide the part of it that falls under them.
        canvas.cover(ink(0x9a9282, 0.6f), flakes(noise, 24, 1.2f)).vary(base.blurred(4), -0.9f);
        canvas.cover(mortar(noise, ink(0x8c8472)), base).cover(plaster(noise, ink(0xaca492), 6), skim);
        dampen(canvas.emboss(base * 4 + skim * 1.5f, 0.45f, 0.2f), noise, 0.5f);
        soil(canvas, noise, 0.7f);
        return canvas;
    });
}

Material concrete() {
    return define("concrete", {large, 5}, [](const Noise& noise) {
        Canvas canvas = plaster(noise, ink(0x85847e), 4);
        const Field pores = specks(noise, 1300, 1.5f);
        canvas.vary(noise.clouds(5, 0.85f), 0.05f)
            .vary(noise.grit(), 0.08f)
            .cover(ink(0xb0aca0, 0.5f), specks(noise, 900, 1.3f));
        canvas.dye(ink(0x908a80, 0.35f), ramp(0.7f, 2, noise.clouds(7, 0.72f))).emboss(pores * -1.5f, 0.4f, 0.35f);
        soil(canvas, noise, 0.6f);
        return canvas;
    });
}

Material brick() {
    return define("brick", {large, 3}, brickwork);
}

Material sootyBrick() {
    return define("sooty_brick", {large, 3}, [](const Noise& noise) {
        Canvas canvas = brickwork(noise);
        // Soot is full where the clouds are 0 or more and half at -2, so hardly a brick stays
        // without it.
        canvas.cover(ink(0x33312e, 0.42f), ramp(-4, 0, noise.clouds(9)));
        return canvas.dye(ink(0x989a9b), ramp(-2, 2.2f, noise.streaks(6, 3, 0.8f)) + runs(noise) * 0.5f);
    });
}

Material fieldstone() {
    return define("fieldstone", {large, 4}, [](const Noise& noise) {
        const Cells stones = noise.cells(5, 7, 5);
        // Edge and lot are roughened with the same numbers, so that the colours bend along with
        // the outlines of the stones.
        const Field edge = noise.roughen(stones.edge, 7, 2.2f), lot = noise.roughen(stones.lot, 7, 2.2f);
        const Field rock = piecewise(noise.clouds(9, 0.62f), lot), face = ramp(1, 3, edge);
        Canvas granite(lot, {0x62625e, 0x827d73, 0x7e7368, 0x6e6e68, 0x8a8476, 0x68625a});
        granite.vary(piecewise(noise.clouds(14, 0.92f), lot), 0.08f).vary(noise.other(2).grit(), 0.14f);
        Canvas canvas = mortar(noise, ink(0x5e594c));
        // Each stone swells from its joint: at an edge of 4 the bulge is 0.5 * 15 = 7.5, from 22
        // on it is 15. Multiplying by `face` keeps the mortar flat.
        canvas.cover(granite, face).emboss(ramp(-14, 22, edge) * face * 15 + rock * 1.7f, 0.5f, 0.22f);
        canvas.dye(ink(0x8c9470, 0.7f), ramp(0.4f, 2, noise.clouds(5, 0.8f)) * ramp(22, 0, edge));
        soil(canvas.cover(ink(0xaaa698, 0.45f), ramp(0.9f, 2.4f, noise.streaks(9, 5, 0.88f)))
                 .dye(ink(0x8a8474, 0.45f), runs(noise)),
             noise, 1);
        return canvas;
    });
}

Material flagstone() {
    return define("flagstone", {large, 4, 0.05f}, [](const Noise& noise) {
        const Cells slabs = noise.courses(3, 4, 0.4f, 5);
        const Field edge = slabs.edge + noise.clouds(9, 0.62f) * 1.3f + -0.5f,
                    bed = piecewise(noise.streaks(4, 6, 0.56f), slabs.lot);
        // Three narrow steps add up to ledges of split stone: a bed of 0.5 has passed two of them
        // and gives 2. As the bed is cut up by slab, no ledge runs on across a joint.
        const Field layers = ramp(-0.8f, -0.7f, bed) + ramp(0.2f, 0.28f, bed) + ramp(1.1f, 1.2f, bed);
        Canvas canvas(slabs.lot, {0x686a69, 0x807d74, 0x767066, 0x737573, 0x888379});
        canvas.vary(piecewise(noise.clouds(8, 0.85f), slabs.lot), 0.06f).vary(noise.other(2).grit(), 0.07f);
        canvas.dye(ink(0x948c7c), ramp(14, 0, edge) * 0.7f + cracks(noise, 4, 0.25f) * 2);
        canvas.cover(mortar(noise, ink(0x433e33)), ramp(3.2f, 2, edge))
            .emboss(ramp(1, 7, edge) * 3.5f + layers * 0.8f + bed * 0.8f, 0.4f, 0.25f);
        soil(canvas, noise, 0.7f);
        return canvas;
    });
}

Material wallTile() {
    return define("wall_tile", {large, 2.5f, 0.4f}, [](const Noise& noise) {
        Canvas canvas = grouted({noise.size, ink(0xc4c7bc)}, noise, noise.courses(10, 10, 0, 1));
        mildew(canvas.dye(ink(0xb89c70, 0.8f), runs(noise)), noise, 0.35f);
        return canvas;
    });
}

Material checkerTile() {
    return define("checker_tile", {large, 4, 0.3f}, [](const Noise& noise) {
        Canvas glaze(noise.size,
                     [](Vec2 uv) { return ink((int(uv.x * 8) + int(uv.y * 8)) % 2 ? 0x3b3c3a : 0xb3ad9a); });
        glaze.cover(ink(0x8a8474, 0.3f), ramp(0, 2.4f, noise.clouds(6, 0.85f)) + scratches(noise, 200, 0.05f));
        return grouted(glaze, noise, noise.courses(8, 8, 0, 1));
    });
}

Material corrugatedIron() {
    return define("corrugated_iron", {large, 3, 0.15f}, [](const Noise& noise) {
        // 20 whole waves, so the ridges close where the texture repeats.
        const Field ridges(noise.size, [](Vec2 uv) { return wave(uv.x * 20); });
        const Field lap(noise.size,
                        [&](Vec2 uv) { return ramp(0.03f, 0, glm::fract(uv.y + 0.5f - ridges(uv) * 0.008f)); });
        // Rust gathers around the lap and spares the ridges. The pale stain starts at a lower
        // decay than the rust itself and so surrounds it.
        const Field decay = noise.streaks(7, 3, 0.8f) + lap.blurred(12) * 5 - ridges * 0.5f;
        Canvas canvas(noise.clouds(20, 0.85f) * 0.15f + 0.5f, {0x686a68, 0x8c8e8a});
        canvas.dye(ink(0xccb498), ramp(-0.8f, 0.8f, decay) + runs(noise));
        canvas.cover(Canvas(noise.clouds(16, 0.85f) * 0.2f + 0.5f, {0x3c2b22, 0x5e402e, 0x7c583a}),
                     ramp(-0.1f, 1.2f, decay));
        // Crests lie at 0.025 + 0.05 * k, so the ten nails sit on every second one, just short of
        // the lap.
        for (int i = 0; i < 10; ++i) Pen(canvas).fill(circle({0.025f + 0.1f * float(i), 0.48f}, 0.006f), ink(0x2c211b));
        return canvas.vary(lap, -0.55f).emboss(ridges * 9, 0.65f, 0.12f).vary(noise.grit(), 0.06f);
    });
}

}  // namespace art::materials
