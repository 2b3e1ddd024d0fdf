/*
 * Sets text into an opacity mask, line by line. typed() fetches and measures all the glyphs of a
 * line before strike() draws the first, because where a line starts depends on its whole width.
 * typeface() is the recipe for the font itself.
 */
#include "art/interface/typeface.h"

#include <ranges>

#include "art/paint/noise.h"
#include "platform/assets/workshop.h"

namespace art {
namespace {

using platform::GlyphPicture;

void strike(paint::Field& mask, const GlyphPicture& glyph, glm::ivec2 pen, float strength) {
    const glm::ivec2 corner = pen + glm::ivec2(glyph.corner.x, -glyph.corner.y);
    const glm::ivec2 from = glm::max(corner, 0), to = glm::min(corner + glyph.size, mask.size());
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            // The larger value wins, so glyphs that overlap neither add up nor wipe each other
            // out.
            mask.at(x, y) = std::max(mask.at(x, y), strength * glyph.coverageAt(x - corner.x, y - corner.y) / 255);
        }
    }
}

}  // namespace

platform::FontRecipe typeface() {
    return {"interface/typeface", [](const platform::Workshop& tools) { return platform::FontData::cast(tools, 52); }};
}

paint::Field typed(const platform::Workshop& workshop, paint::Size size, std::string_view text,
                   const Typesetting& how) {
    paint::Field mask(size, 0.0f);
    // Seeded by the text's length, so the same text is worn the same way each time.
    const paint::Noise hand{size, std::uint32_t(text.size())};
    const std::u32string characters = platform::decodeUtf8(text);
    paint::Vec2 pen = how.at;
    int struck = 0;
    for (const auto line : characters | std::views::split(U'\n')) {
        std::vector<GlyphPicture> glyphs;
        pen.x = how.at.x;
        for (const char32_t character : line) {
            // Two glyphs with an advance of 30 at alignment 0.5 move the start 30 pixels left of
            // `at`.
            pen.x -= glyphs.emplace_back(workshop.glyph(character, how.size)).advance * how.alignment;
        }
        for (const GlyphPicture& glyph : glyphs) {
            const float jump = (hand.lot(++struck) - 0.5f) * 0.09f * how.size * how.unevenness;
            strike(mask, glyph, glm::round(pen + paint::Vec2(0, jump)),
                   1 - hand.lot(struck, 1) * 0.3f * how.unevenness);
            pen.x += glyph.advance;
        }
        pen.y += how.size * how.lineSpacing;
    }
    return mask;
}

}  // namespace art
