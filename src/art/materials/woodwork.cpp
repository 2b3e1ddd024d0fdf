/*
 * Builds wooden floors, walls, roofing and plain timber. Board recipes lay boards that carry
 * colour, grain, distance to the nearest joint and height, modify those fields, then pass them to
 * a common finish that dirties the joints and embosses the height. Painting has to come before
 * that finish, since it raises the height where paint remains. Recipes without laid boards either
 * fill the same four fields by hand or emboss and soil a canvas directly. Upright boards are made
 * lying down and transposed at the end.
 */
#include "art/materials/define.h"
#include "art/paint/timber.h"

namespace art::materials {
namespace {

/// Embosses the boards and works dirt into their joints.
Canvas settle(Boards boards, const Noise& noise, float dirt) {
    boards.color.dye(ink(0x8a7c6c, dirt), ramp(8, -1, boards.edge + noise.streaks(5, 16, 0.7f) * 2.5f));
    soil(boards.color.emboss(boards.height, 0.3f, 0.2f), noise, dirt);
    return boards.color;
}

/// Covers the boards in paint that flakes along the grain and the joints; the lower `hold`, the more is gone.
void coat(Boards& boards, const Noise& noise, Color color, float hold) {
    // Adds up what loosens paint: streaks along the grain, broad patches, closeness to a joint and
    // the wood's own figure.
    const Field loose =
        noise.streaks(14, 44, 0.8f) * 0.7f + noise.clouds(4) * 0.55f + ramp(5, 0, boards.edge) * 0.7f + boards.figure;
    // The step is only 0.2 wide, which gives flakes a crisp edge: with `hold` at 2.15 the paint is
    // whole up to 2.05 and gone from 2.25. The second factor keeps paint out of the joint itself.
    const Field kept = ramp(hold + 0.1f, hold - 0.1f, loose) * ramp(0.4f, 1.6f, boards.edge);
    Canvas paint(noise.size, color);
    // The brightness of the bare wood is read before the paint covers it, so the grain still shows
    // faintly through the coat.
    paint.vary(boards.color.brightness() + -0.4f, 0.45f).vary(noise.streaks(2, 40, 0.7f), 0.018f);
    boards.color.cover(paint, kept);
    // Remaining paint stands above the wood, so the embossing in `settle` gives each flake a rim.
    boards.height = boards.height + kept * 0.6f;
}

/// A mask of the splits that open along the grain of dry wood.
Field splits(const Noise& noise) {
    // `other(1)` draws on a separate noise, so the splits do not follow the streaks that the
    // recipes take from `noise`. The count along the height allows one streak for every five
    // pixels.
    return ramp(1.9f, 2.7f, noise.other(1).streaks(4, noise.size.y / 5, 0.55f));
}

}  // namespace

Material wornBoards() {
    return define("worn_boards", {large, 3, 0.1f}, [](const Noise& noise) {
        Boards boards = layBoards(
            noise, {.light = ink(0x9a7c58), .dark = ink(0x4e3722), .variety = 0.26f, .butted = true, .joists = 3});
        // Treading shows away from the joints, growing from 2 to 12 in edge distance, and more
        // where the figure is low.
        const Field trodden =
            ramp(-0.6f, 1.6f, noise.streaks(3, 7, 0.75f) - boards.figure * 2 + 0.6f) * ramp(2, 12, boards.edge);
        boards.color.cover(ink(0xa3937a, 0.4f), trodden).cover(ink(0xb8a688, 0.35f), scratches(noise, 150, 0.07f, 50));
        boards.color.dye(ink(0x504030), splits(noise) * 0.7f + specks(noise, 120, 2) * 0.6f);
        return settle(boards, noise, 0.8f);
    });
}

Material darkBoards() {
    return define("dark_boards", {large, 3, 0.25f}, [](const Noise& noise) {
        Boards boards = layBoards(noise, {.count = 12,
                                          .light = ink(0x664a33),
                                          .dark = ink(0x2e1f15),
                                          .gap = 0.9f,
                                          .variety = 0.35f,
                                          .butted = true,
                                          .joists = 2});
        const Field scuffed = ramp(0.4f, 2.2f, noise.streaks(4, 12, 0.85f)) * ramp(1, 6, boards.edge);
        boards.color.cover(ink(0x8a7458, 0.4f), scuffed).cover(ink(0x9a8466, 0.35f), scratches(noise, 180, 0.08f, 70));
        return settle(boards, noise, 0.6f);
    });
}

Material atticPlanks() {
    return define("attic_planks", {large, 3.5f}, [](const Noise& noise) {
        Boards boards = layBoards(noise, {.count = 6,
                                          .light = ink(0x94846c),
                                          .dark = ink(0x4a3d2f),
                                          .gap = 2.4f,
                                          .variety = 0.28f,
                                          .butted = true,
                                          .joists = 2,
                                          .rings = 110});
        boards.color.vary(noise.streaks(110, 5), 0.022f).dye(ink(0x40362c), splits(noise));
        // The grey bloom stays clear of the joints, which `settle` darkens afterwards.
        boards.color.cover(ink(0x9c978a, 0.4f), ramp(-0.3f, 2.2f, noise.clouds(5, 0.75f)) * ramp(2, 6, boards.edge));
        dampen(boards.color, noise, 0.6f);
        return settle(boards, noise, 0.7f);
    });
}

Material parquet() {
    return define("parquet", {large, 3, 0.25f}, [](const Noise& noise) {
        constexpr int length = 4;
        const Timber timber(noise, 190);
        // Filled as a side effect of painting the canvas below, so nothing may read it before the
        // canvas has been built.
        Field edge(noise.size, 0.0f);
        std::size_t pixel = 0;
        Canvas canvas(noise.size, [&](Vec2 uv) {
            // Seen along the diagonals, herringbone is a staircase of lying blocks beside one of standing blocks.
            const Vec2 place = Vec2(uv.x + uv.y, uv.y - uv.x) * 16.0f;
            // The floor has to come before the conversion to integers, because `uv.y - uv.x` can
            // be negative and a plain conversion would round towards zero.
            const Size square(glm::floor(place));
            // The phase runs from 0 to 7 across the staircase: 0 to 3 belong to a lying block and
            // 4 to 7 to a standing one.
            const int phase = wrap(square.x - square.y, 2 * length);
            const bool lying = phase < length;
            // Steps back to the block's first square. Square (5, 2) has phase 3 and lies, so its
            // block starts at (2, 2); square (6, 1) has phase 5 and stands, so its block starts at
            // (6, -1).
            const Size first = lying ? square - Size(phase, 0) : square - Size(0, 2 * length - 1 - phase);
            // Standing blocks swap the axes, so that the first coordinate follows the length of
            // the block in both cases.
            const Vec2 offset = place - Vec2(first), local = lying ? offset : Vec2(offset.y, offset.x);
            // One tile sideways moves the difference by 32 and one tile down moves the sum by 32,
            // so wrapping both at 32 gives a block cut by the tile's edge the same number on
            // either side.
            const int block = wrap(first.x + first.y, 32) * 32 + wrap(first.x - first.y, 32);
            // Needs the canvas to call this lambda once per pixel, one after another, in the order
            // in which `edge` is indexed. Any other order would scatter the joints.
            edge[pixel++] = std::min({local.x, length - local.x, local.y, 1 - local.y}) * 22;
            const Color color = gradient({0x987850, 0x533a24}, timber.figure(block, local / 22.0f, 0.02f, 0.12f));
            return brightened(color, (lying ? 0.86f : 0.78f) + 0.28f * noise.lot(block, 50));
        });
        canvas.dye(ink(0x50443a), ramp(1.3f, 0, edge)).cover(ink(0xa89878, 0.3f), ramp(0, 2, noise.clouds(4, 0.8f)));
        canvas.cover(ink(0xc0ac88, 0.3f), scratches(noise, 160, 0.07f));
        // The fields go in as colour, figure, edge and height. `settle` does not read the figure,
        // so `edge` merely fills that place, and scaling the third by 2.5 narrows the band of dirt
        // along the joints.
        return settle({canvas, edge, edge * 2.5f, ramp(0, 2, edge)}, noise, 0.7f);
    });
}

Material beadboard() {
    return define("beadboard", {large, 2.5f, 0.1f}, [](const Noise& noise) {
        Boards boards = layBoards(noise, {.count = 12, .light = ink(0x85725a), .dark = ink(0x44362a), .gap = 0.8f});
        coat(boards, noise, ink(0x8a9885), 2.15f);
        // Cuts an extra groove at 0.17 of each board's width. The 12 has to agree with `count`
        // above.
        const Field groove(noise.size, [](Vec2 uv) { return ramp(0.05f, 0, offWhole(uv.y * 12 - 0.17f)); });
        boards.height = boards.height - groove * 1.6f;
        // Turns the finished boards upright, with dirt and shading turning along. The runs are
        // added afterwards so that they keep their own direction.
        Canvas canvas = settle(boards, noise, 0.6f).transposed();
        return canvas.dye(ink(0xa09078, 0.6f), runs(noise));
    });
}

Material panelling() {
    return define("panelling", {large, 2.5f, 0.2f}, [](const Noise& noise) {
        const Field rails = woodFigure(noise, 70), stiles = woodFigure(noise.other(1), 70).transposed();
        const Timber timber(noise, 120);
        const Field inside(noise.size, [](Vec2 uv) {
            // Signed distance from a panel's edge: negative on the frame, zero at the edge and
            // positive within. In the middle of a panel it is (0.25 - 0.055) * 512, about 100.
            return std::min(offWhole(uv.x * 2) / 2 - 0.055f, offWhole(uv.y) - 0.08f) * 512;
        });
        const Field figure(noise.size, [&](Vec2 uv) {
            const int panel = int(uv.x * 2);
            // Beyond 10 the panel shows its own timber, with the coordinates swapped to turn the
            // grain upright and an offset that sets the two panels apart.
            if (inside(uv) > 10)
                return timber.figure(panel, {uv.y * 0.6f, uv.x}, 0.25f + 0.5f * float(panel), 0.1f) - 0.08f;
            // 0.11 is twice the 0.055 used for `inside`, so upright grain ends exactly at the
            // panel's side. The added 0.05 applies to the rails alone.
            return offWhole(uv.x * 2) < 0.11f ? stiles(uv) : rails(uv) + 0.05f;
        });
        const Field height =
            ramp(0, 3, inside) * -2 - ramp(6, 11, inside) * 5 + ramp(14, 34, inside) * 5 + ramp(34, 36, inside) * 1.5f;
        Canvas canvas(figure, {0x6c4e37, 0x2e1f18});
        canvas.cover(ink(0xa08058, 0.45f), ramp(2.5f, 0, abs(inside)) * ramp(-0.5f, 1.5f, noise.clouds(14)));
        // Dirt gathers around 12, on the floor of the moulding between the drop that ends at 11
        // and the bevel that starts at 14.
        canvas.dye(ink(0x80746a), ramp(12, 0, abs(inside + -12))).emboss(height, 0.65f, 0.25f);
        soil(canvas.cover(ink(0xa08a68, 0.3f), scratches(noise, 60, 0.07f)), noise, 0.7f);
        return canvas;
    });
}

Material logWall() {
    return define("log_wall", {large, 3.5f}, [](const Noise& noise) {
        Boards logs = layBoards(noise, {.light = ink(0x92775a), .dark = ink(0x453322), .gap = 3, .variety = 0.3f});
        const Field edge = logs.edge + noise.streaks(3, 8, 0.5f) * 1.4f;
        const Field hewn = noise.cells(22, 8).lot.blurred(1);
        // Starting at -22 keeps the curve from reaching zero at the joint: an edge of 0 gives 22 /
        // 52, or about 0.42.
        const Field round = ramp(-22, 30, edge);
        logs.color.vary(hewn + -0.5f, 0.14f).dye(ink(0x30261e), splits(noise)).vary(round + -0.9f, 1.1f);
        logs.color.emboss(round * 44 + hewn * 1.5f, 0.35f, 0.05f);
        const Field tufts = noise.streaks(50, 110, 0.8f);
        // The filling goes on after the embossing, so it is not shaded as part of the round logs.
        // Adding `tufts` to the edge frays its outline.
        logs.color.cover(Canvas(tufts * 0.22f + 0.4f, {0x17140f, 0x5e553a}), ramp(4, 2.5f, edge + tufts));
        soil(logs.color, noise, 0.8f);
        return logs.color;
    });
}

Material saunaBoards() {
    return define("sauna_boards", {large, 2.5f, 0.05f}, [](const Noise& noise) {
        Boards boards = layBoards(
            noise, {.count = 12, .light = ink(0x987550), .dark = ink(0x503522), .variety = 0.3f, .joists = 2});
        boards.color.dye(ink(0x6a6460, 0.6f), ramp(-1.5f, 2.4f, noise.streaks(3, 9, 0.75f)))
            .dye(ink(0x70604e, 0.3f), runs(noise));
        return settle(boards, noise, 0.8f);
    });
}

Material redSiding() {
    return define("red_siding", {large, 3.5f}, [](const Noise& noise) {
        Boards boards = layBoards(noise, {.light = ink(0x857b6c), .dark = ink(0x3f372f), .gap = 0.1f, .joists = 2});
        const Field batten(noise.size, [](Vec2 uv) { return ramp(0.16f, 0.12f, offWhole(uv.y * 8)); });
        const Field bare =
            ramp(0.3f, 2.2f, noise.streaks(6, 70, 0.85f) * 0.7f + noise.streaks(2, 6) * 0.6f + boards.figure);
        Canvas canvas(boards.figure, {0x824032, 0x502822});
        // The red canvas is the coat and the bare boards are laid over it, at most 0.85 opaque, so
        // some red stays even in worn places.
        canvas.cover(boards.color, bare * ramp(0, 3, boards.edge) * 0.85f)
            .dye(ink(0x403028), splits(noise))
            .vary(batten, 0.1f);
        soil(canvas.emboss(batten * 6 + boards.figure, 0.4f, 0.55f), noise, 0.7f);
        return Canvas(canvas.transposed());
    });
}

Material ceilingBoards() {
    return define("ceiling_boards", {large, 3.5f}, [](const Noise& noise) {
        Boards boards = layBoards(noise, {.count = 14, .light = ink(0x8a765c), .dark = ink(0x4e3f2f), .gap = 0.8f});
        // A higher `hold` than on the beadboard, so this paint has lost less.
        coat(boards, noise, ink(0xb9b4a2), 2.4f);
        dampen(boards.color, noise, 0.28f);
        return settle(boards, noise, 0.45f);
    });
}

Material shingles() {
    return define("shingles", {large, 3}, [](const Noise& noise) {
        constexpr int rows = 8, columns = 14;
        const Field figure = woodFigure(noise, 90).transposed();
        Canvas canvas(noise.size, [&](Vec2 uv) {
            // Shifts each row by its own amount and bends the spacing so that shingles differ in
            // width. Both 14 and 5 are whole, so a row still closes at the tile's edge.
            const auto across = [&](int row) {
                const float u = uv.x + noise.lot(wrap(row, rows), 60);
                return u * columns + wave(u * 5) * 0.5f;
            };
            // Wrapping row and column gives a shingle cut by the tile's edge the same values on
            // both sides; `row` can be -1 here.
            const auto lot = [&](int row, int which) {
                return noise.other(which).lot(wrap(row, rows), int(across(row)) % columns);
            };
            const auto butt = [&](int row) { return float(row) + 1 + 0.2f * lot(row, 0); };
            int row = int(uv.y * rows);
            // Lower ends hang up to about 0.2 below their row, so a pixel just under the line may
            // belong to the row above. At 3.1, if row 2 ends at 3.16, the pixel is in row 2.
            if (uv.y * rows < butt(row - 1)) --row;
            // Measured from the end of the shingle above, this darkens the strip right beneath it.
            // `row` has to be settled first.
            const float light = (0.3f + 0.7f * ramp(-0.08f, 0.3f, uv.y * rows - butt(row - 1))) *
                                (0.3f + 0.7f * ramp(0.01f, 0.06f, offWhole(across(row))));
            // Shifting the lookup per shingle gives neighbours different grain from one shared
            // figure.
            return brightened(gradient({0x8a8476, 0x3c372f}, figure(uv + lot(row, 1))),
                              light * (0.75f + 0.4f * lot(row, 2)));
        });
        canvas.cover(ink(0x4c5532, 0.75f), ramp(0.7f, 1.8f, noise.clouds(7, 0.85f)))
            .cover(ink(0xa4a890, 0.6f), specks(noise, 300, 2.5f));
        soil(canvas, noise, 0.6f);
        return canvas;
    });
}

Material darkWood() {
    return define("dark_wood", {large, 2, 0.25f}, [](const Noise& noise) {
        Canvas canvas(woodFigure(noise, 44), {0x6e503a, 0x2c1d13});
        canvas.cover(ink(0x94785a, 0.3f), ramp(0.8f, 2.6f, noise.streaks(4, 9, 0.85f)) + scratches(noise, 90, 0.09f));
        soil(canvas, noise, 0.6f);
        return canvas;
    });
}

Material paleWood() {
    return define("pale_wood", {large, 2, 0.05f}, [](const Noise& noise) {
        Canvas canvas(woodFigure(noise, 36), {0xc6b392, 0x846644});
        soil(canvas.dye(ink(0x94826c, 0.6f), scratches(noise, 70, 0.08f) + splits(noise)), noise, 0.7f);
        return canvas;
    });
}

Material greyWood() {
    return define("grey_wood", {large, 2}, [](const Noise& noise) {
        const Field figure = woodFigure(noise, 56);
        Canvas canvas(figure, {0x9c9586, 0x494238});
        // The negative factor sinks the parts where the figure is high, which are also the darker
        // ones in this gradient.
        soil(canvas.dye(ink(0x484038), splits(noise)).emboss(figure * -2, 0.3f, 0.2f), noise, 0.7f);
        mildew(canvas, noise, 0.3f);
        return canvas;
    });
}

Material chippedPaint() {
    return define("chipped_paint", {large, 2, 0.1f}, [](const Noise& noise) {
        // A plank without joints: an edge distance of 99 everywhere lies beyond each edge ramp in
        // `coat` and `settle`, so neither flaking nor dirt forms along a joint.
        const Field figure = woodFigure(noise, 44), noJoints(noise.size, 99.0f);
        Boards plank{{figure, {0x8a7660, 0x4a3b2e}}, figure, noJoints, figure * 0.3f};
        coat(plank, noise, ink(0xd4d0c2), 2.25f);
        plank.color.dye(ink(0xa09888, 0.4f), crazing(noise, 36));
        return settle(plank, noise, 0.5f);
    });
}

}  // namespace art::materials
