/*
 * Rasterises the characters from space to U+00FF onto one coverage sheet, and decodes UTF-8 into
 * the code points that look them up. Each visible character is padded, then stored twice, sharp
 * and blurred, by a packer that fills rows and grows the sheet downward. Places stay in pixels
 * until the last picture is in, because texture coordinates need the final height.
 */
#include "platform/assets/font_data.h"

#include <bit>

#include "platform/assets/workshop.h"

namespace platform {
namespace {

constexpr int sheetWidth = 1024;
constexpr int blurRadius = 2;
/// Room for two passes of the blur, and for the filtering of small text.
constexpr int margin = 2 * blurRadius + 1;

GlyphPicture padded(const GlyphPicture& glyph) {
    GlyphPicture result{glyph.size + 2 * margin, glyph.corner + glm::ivec2(-margin, margin), glyph.advance};
    result.coverage.resize(std::size_t(result.size.x) * result.size.y);
    for (int y = 0; y < glyph.size.y; ++y) {
        for (int x = 0; x < glyph.size.x; ++x) result.at(x + margin, y + margin) = glyph.coverageAt(x, y);
    }
    return result;
}

GlyphPicture smeared(const GlyphPicture& glyph, glm::ivec2 along, float gain) {
    GlyphPicture result = glyph;
    for (int y = 0; y < glyph.size.y; ++y) {
        for (int x = 0; x < glyph.size.x; ++x) {
            float sum = 0;
            for (int i = -blurRadius; i <= blurRadius; ++i) sum += glyph.coverageAt(x + i * along.x, y + i * along.y);
            // A gain above 1 can pass the top of the range: five full pixels at 1.6 make 408,
            // which does not fit a byte.
            result.at(x, y) = std::uint8_t(std::min(gain * sum / (2 * blurRadius + 1), 255.0f));
        }
    }
    return result;
}

GlyphPicture shadowOf(GlyphPicture glyph) {
    // Each round spreads the strokes by 2 pixels a side, so both together reach 4 of the 5 that
    // `padded` added.
    for (const float gain : {1.6f, 1.0f}) glyph = smeared(smeared(glyph, {1, 0}, gain), {0, 1}, gain);
    return glyph;
}

/// Fills a font's sheet row by row, lengthening it as needed.
class Shelves {
public:
    explicit Shelves(FontData& font) : font_(font) {}

    /// Where the picture went, in pixels.
    Rect put(const GlyphPicture& picture) {
        // The next row starts below the tallest picture so far, as the height is the bottom of
        // everything placed.
        if (next_.x + picture.size.x > font_.width) next_ = {0, font_.height};
        font_.height = std::max(font_.height, next_.y + picture.size.y);
        // The width stays fixed, so growing leaves earlier rows where they were. The storage may
        // move, so `row` is taken only afterwards.
        font_.coverage.resize(std::size_t(font_.width) * font_.height);
        for (int y = 0; y < picture.size.y; ++y) {
            std::uint8_t* row = &font_.coverage[std::size_t(next_.y + y) * font_.width + next_.x];
            for (int x = 0; x < picture.size.x; ++x) row[x] = picture.coverageAt(x, y);
        }
        const Rect place{float(next_.x), float(next_.y), float(picture.size.x), float(picture.size.y)};
        next_.x += picture.size.x;
        return place;
    }

private:
    FontData& font_;
    glm::ivec2 next_{0};
};

Rect divided(Rect rect, Vec2 by) {
    return {rect.x / by.x, rect.y / by.y, rect.width / by.x, rect.height / by.y};
}

bool isControlCode(char32_t character) {
    return character >= 0x7f && character < 0xa0;
}

}  // namespace

FontData FontData::cast(const Workshop& workshop, float pixels) {
    FontData font{.width = sheetWidth, .capitalHeight = float(workshop.glyph(U'H', pixels).corner.y) / pixels};
    Shelves shelves(font);
    for (char32_t character = firstCharacter; character <= lastCharacter; ++character) {
        // Skipped characters keep an entry too, because `glyph` finds entries by subtracting
        // `firstCharacter`.
        Glyph& glyph = font.glyphs.emplace_back();
        if (isControlCode(character)) continue;
        const GlyphPicture bare = workshop.glyph(character, pixels);
        glyph.advance = bare.advance / pixels;
        if (bare.coverage.empty()) continue;

        const GlyphPicture picture = padded(bare);
        const Vec2 corner = picture.corner, size = picture.size;
        glyph.area = divided({corner.x, corner.y - size.y, size.x, size.y}, Vec2(pixels));
        glyph.face = shelves.put(picture);
        glyph.shadow = shelves.put(shadowOf(picture));
    }
    for (Glyph& glyph : font.glyphs) {
        glyph.face = divided(glyph.face, {font.width, font.height});
        glyph.shadow = divided(glyph.shadow, {font.width, font.height});
    }
    return font;
}

const FontData::Glyph& FontData::glyph(char32_t character) const {
    const bool known = character >= firstCharacter && character <= lastCharacter;
    // U'A' is entry 65 - 32 = 33. Codes 0x7f to 0x9f count as known and give their blank entry,
    // not the question mark.
    return glyphs[(known ? character : U'?') - firstCharacter];
}

TextureData FontData::texture() const {
    TextureData sheet(width, height, Rgba8(255));
    sheet.repeats = false;
    for (std::size_t i = 0; i < coverage.size(); ++i) sheet.pixels[i].a = coverage[i];
    return sheet;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = std::uint8_t(text[i++]);
        // The leading ones give the length, 0 for ASCII and 1 for a stray continuation byte. For
        // é, C3 A9, the length is 2, C3 keeps its low five bits, 3, and 3 << 6 | 0x29 is 0xE9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int missing = std::max(length - 1, 0);
        // A byte that does not continue the sequence is left unread, to start the next character.
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing) {
            character = character << 6 | (text[i++] & 0x3f);
        }
        characters += length == 1 || missing > 0 ? U'?' : character;
    }
    return characters;
}

}  // namespace platform
