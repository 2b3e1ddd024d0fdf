/*
 * Makes two folded notes and the quarters of a cut-up picture, as thin props lying face up. A
 * function handed to define paints the canvas, the material made from it is laid on flat leaves,
 * and the Prop pairs a build function with a stated size. The build functions hold copies of their
 * values, because they can run after the maker has returned.
 */
#include "art/items/finish.h"
#include "art/items/items.h"
#include "art/materials/portraiture.h"

namespace art::items {
namespace {

using materials::define;
using paint::Canvas, paint::ink, paint::Noise, paint::Pen;

/// A square sheet, folded once, with lines written in a shaking hand.
Canvas written(const Noise& noise, const std::vector<std::string_view>& lines, float height, std::uint32_t color) {
    Canvas page = paint::sheet(noise.size, ink(0xe6dab8));
    const Pen pen(page);
    pen.fill(paint::outline(paint::box({0, 0}, {1, 1}), 0.08f), ink(0x8a6a38, 0.5f), 0.07f);
    pen.fill(paint::outline(paint::circle({0.8f, 0.78f}, 0.2f), 0.02f), ink(0x8a6a38, 0.3f), 0.015f);
    pen.fill(paint::line({{0, 0.5f}, {1, 0.51f}}, 0.006f), ink(0x6a5430, 0.3f), 0.006f);
    for (std::size_t row = 0; row < lines.size(); ++row) {
        // Rows sit 1.6 letter heights apart, centred on the sheet: two rows at height 0.21 come to
        // 0.332 and 0.668.
        const float y = 0.5f + 1.6f * height * (float(row) - float(lines.size() - 1) / 2);
        // The tilt stays between -2 and 2 and depends on the row alone, so the uneven hand comes
        // out the same each time: about -1.5 for row 0 and 0.2 for row 1.
        pen.at({0.5f, y}, 1, 2 * std::sin(2.4f * float(row) + 4))
            .fill(paint::lettering(lines[row], {0, 0}, height, height * 0.14f), ink(color));
    }
    return page;
}

Prop note(float side, Material writing) {
    const auto build = [side, writing = sheen(std::move(writing), 0)](Shape& pen) {
        for (const float half : {0.0f, 0.5f}) {
            const Shape leaf = faceUp(pen, 0.005f).turned({half > 0 ? -7 : 7, 0, 0});
            // For a side of 0.45 the leaves are centred at y 0.1125 and -0.1125, so they meet at y
            // 0, the fold. Their opposite tilts raise both outer edges from it.
            const Vec3 middle{0, side * (0.25f - half), 0};
            leaf.with(writing).mapped({0, half}, {1, half + 0.5f}).picture(middle, {side, side / 2});
            // The middle has no x or z, so half a turn about y leaves the backing in the same
            // place, facing the other way.
            matt(leaf, cream).turned({0, 180, 0}).picture(middle, {side, side / 2});
        }
    };
    return {build, {side, 0.04f, side}};
}

}  // namespace

Prop codeNote() {
    return note(0.45f, define("code_note", {materials::small}, [](const Noise& noise) {
                    return written(noise, {"CODE", "4719"}, 0.21f, 0xa01810);
                }));
}

Prop warningNote() {
    return note(0.6f, define("warning_note", {}, [](const Noise& noise) {
                    return written(noise,
                                   {"SHE HEARS ALL", "THAT FALLS", "WHEN SHE RUNS", "GET UNDER A BED",
                                    "I HAD FIVE DAYS", "SO DO YOU"},
                                   0.072f, 0x201a28);
                }));
}

Material cutPicture() {
    return define("cut_picture", {{384, 512}}, [](const Noise& noise) {
        using materials::drawSitter, materials::Hair;
        Canvas picture = paint::sheet(noise.size, ink(0x24443c));
        const Pen pen(picture);
        pen.fill(paint::circle({0.5f, 0.55f}, 0.42f), ink(0xb89a50, 0.8f), 0.25f);
        drawSitter(pen.at({0.33f, 0.36f}, 0.17f), noise,
                   {ink(0xd8b898), ink(0x77726c), ink(0x2a2226), Hair::parted, 0.8f}, 6);
        drawSitter(pen.at({0.7f, 0.5f}, 0.13f, -6), noise,
                   {ink(0xc8d0d0), ink(0x30281e), ink(0xb8c4d0), Hair::veiled, 0.3f}, 7);
        drawSitter(pen.at({0.46f, 0.92f}, 0.12f, 5), noise,
                   {ink(0xe8c8a8), ink(0xb08840), ink(0x902820), Hair::plaited, 0}, 4);
        return picture;
    });
}

Prop paintingPiece(int quarter) {
    const auto build = [quarter](Shape& pen) {
        constexpr Vec2 size = paintingPieceSize;
        // Quarters run from 0 to 3, with the column in the remainder and the row in the quotient:
        // 3 gives the corner (0.5, 0.5) and maps up to (1, 1).
        const Vec2 corner = Vec2(quarter % 2, quarter / 2) / 2.0f;
        const Shape front = faceUp(pen, 0.03f);
        front.with(sheen(cutPicture(), 0.1f)).mapped(corner, corner + 0.5f).picture(Vec3(0), size);
        // The front of the slab is at -0.015 + 0.014 = -0.001, just behind the picture, so the two
        // do not flicker through each other.
        matt(front, 0xb8a078).slab({0, 0, -0.015f}, {size.x, size.y, 0.028f}, face::front);

        // The gilt slip runs along the two edges that were not cut.
        const Shape slip = metal(front, brass).scaled({quarter % 2 ? -1 : 1, quarter / 2 ? -1 : 1, 1});
        slip.box({size.x / 2 - 0.025f, 0, 0}, {0.05f, size.y, 0.04f}, 0.012f);
        slip.box({0, size.y / 2 - 0.025f, 0}, {size.x, 0.05f, 0.04f}, 0.012f);
    };
    return {build, {paintingPieceSize.x, 0.05f, paintingPieceSize.y}};
}

}  // namespace art::items
