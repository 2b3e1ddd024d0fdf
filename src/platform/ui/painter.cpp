/*
 * Cuts sprites into a grid of nine quads, and breaks, aligns and writes text as one quad per glyph
 * and layer. Screen rectangles have y going up, while the source rectangles of sprites count from
 * the top of the texture. Text is measured in ems, shares of the text's size, and is turned into
 * pixels only when it is placed.
 */
#include "platform/ui/painter.h"

#include <array>
#include <vector>

namespace platform {
namespace {

/// Shares of the text's size.
constexpr float lineSpacing = 1.25f;
constexpr Vec2 shadowOffset{0.03f, -0.05f};

/// Where a sprite is cut along one axis: on the screen, and in its texture.
struct Cuts {
    // Four cuts bound three pieces. Without corners the outer two have no length and the middle
    // one spans the whole texture.
    std::array<float, 4> screen, texture;

    Cuts(float start, float length, float corner, float share)
        : screen{start, start + corner, start + length - corner, start + length}, texture{0, share, 1 - share, 1} {}

    // Pulls every cut beyond the limit back to it and moves the texture cut in proportion, so a
    // partly filled sprite is cropped and not squeezed. With cuts at 0, 10, 90 and 100 and a limit
    // of 50, the third lands halfway through the middle piece, and the last falls on the same
    // spot, leaving an empty piece.
    void endAt(float limit) {
        for (int i = 1; i < 4; ++i) {
            if (screen[i] <= limit) continue;
            const float length = screen[i] - screen[i - 1];
            texture[i] = length > 0 ? glm::mix(texture[i - 1], texture[i], (limit - screen[i - 1]) / length) : 0;
            screen[i] = limit;
        }
    }
};

float widthOf(const FontData& font, std::u32string_view line) {
    float width = 0;
    for (const char32_t character : line) width += font.glyph(character).advance;
    return width;
}

/// How much of `paragraph` goes on its first line. A word that is too long for any line overflows.
std::size_t fittingLength(const FontData& font, std::u32string_view paragraph, float width) {
    // The first word is accepted unmeasured, so a line advances even when nothing fits. After it
    // the line grows word by word: "go to bed" is tried at 5 and then at 9 characters.
    std::size_t length = std::min(paragraph.find(U' '), paragraph.size());
    while (length < paragraph.size()) {
        const std::size_t longer = std::min(paragraph.find(U' ', length + 1), paragraph.size());
        if (widthOf(font, paragraph.substr(0, longer)) > width) break;
        length = longer;
    }
    return length;
}

std::vector<std::u32string_view> breakLines(const FontData& font, std::u32string_view text, float width) {
    std::vector<std::u32string_view> lines;
    // The added 1 skips the space or '\n' that ended the line. With <=, an empty text still gives
    // one empty line, and so does the end of a text after a final '\n'.
    for (std::size_t start = 0; start <= text.size(); start += lines.back().size() + 1) {
        const std::u32string_view paragraph = text.substr(start, text.find(U'\n', start) - start);
        lines.push_back(paragraph.substr(0, fittingLength(font, paragraph, width)));
    }
    return lines;
}

}  // namespace

void Painter::sprite(const Sprite& sprite, Rect area, Color color, float fill) {
    // Capped at half of either side, so that opposite corners meet in a small area and do not
    // overlap.
    const float corner = std::min({sprite.cornerSize * scale_, area.width / 2, area.height / 2});
    Cuts across(area.x, area.width, corner, sprite.cornerShare);
    const Cuts up(area.y, area.height, corner, sprite.cornerShare);
    across.endAt(area.x + area.width * fill);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect piece{across.screen[x], up.screen[y], across.screen[x + 1] - across.screen[x],
                             up.screen[y + 1] - up.screen[y]};
            // Flips the rows: the top row on the screen, y = 2, reads from 0, the top of the
            // texture.
            const Rect source{across.texture[x], 1 - up.texture[y + 1], across.texture[x + 1] - across.texture[x],
                              up.texture[y + 1] - up.texture[y]};
            list_.add(sprite.texture, piece, color, source);
        }
    }
}

void Painter::text(std::string_view utf8, Rect area, const TextStyle& style) {
    // The size check also keeps the division by it below from meeting zero.
    if (!theme_.font || style.color.a <= 0 || style.size <= 0) return;
    const FontData& font = *theme_.font;
    const float size = style.size;
    const std::u32string characters = decodeUtf8(utf8);
    // Advances are in ems, so the width must be too: 280 pixels at size 28 hold 10 ems.
    const auto lines = breakLines(font, characters, style.wraps ? area.width / size : INFINITY);
    const float height = size * lineSpacing * float(lines.size());
    const float top = area.y + (area.height - height) * style.alignment.y + height;
    // Centres the capitals in the line's height. With capitals of 0.7 the baseline is 0.975 sizes
    // below the top, which leaves 0.275 above and below them.
    const float firstBaseline = top - size * (lineSpacing + font.capitalHeight) / 2;

    const auto write = [&](Rect FontData::Glyph::*picture, Vec2 offset, Color color) {
        float baseline = firstBaseline;
        for (const std::u32string_view line : lines) {
            const float left = area.x + (area.width - widthOf(font, line) * size) * style.alignment.x;
            // The start of each line is rounded to whole pixels before the offset is added, so the
            // shadow keeps its exact distance from the face.
            Vec2 pen = glm::round(Vec2(left, baseline)) + offset * size;
            for (const char32_t character : line) {
                const FontData::Glyph& glyph = font.glyph(character);
                const Rect& box = glyph.area;
                list_.add(glyphs_, {pen.x + box.x * size, pen.y + box.y * size, box.width * size, box.height * size},
                          color, glyph.*picture);
                pen.x += glyph.advance * size;
            }
            baseline -= size * lineSpacing;
        }
    };
    // The whole shadow goes into the list before any face, so no letter's shadow lies over its
    // neighbour.
    if (style.shadow) write(&FontData::Glyph::shadow, shadowOffset, {0, 0, 0, style.color.a * 0.85f});
    write(&FontData::Glyph::face, Vec2(0), style.color);
}

}  // namespace platform
