#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/assets/recipe.h"
#include "platform/assets/texture_data.h"

namespace platform {

/// The Latin-1 characters of a typeface, on one sheet. Lengths are shares of the text's size.
struct FontData {
    static constexpr std::string_view kind = "font";
    static constexpr char32_t firstCharacter = U' ', lastCharacter = U'ÿ';

    struct Glyph {
        Rect area;    ///< from the pen's place on the baseline, y up
        Rect face;    ///< on the sheet, in texture coordinates
        Rect shadow;  ///< the same, blurred
        float advance = 0;
    };

    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
    std::vector<Glyph> glyphs;
    float capitalHeight = 0;

    /// Rasterises the workshop's typeface, `pixels` to the em.
    static FontData cast(const Workshop& workshop, float pixels);

    /// A question mark for a character that it lacks.
    const Glyph& glyph(char32_t character) const;
    /// The sheet in white.
    TextureData texture() const;
    void transfer(auto& archive) { archive(width, height, coverage, glyphs, capitalHeight); }
};

using Font = Asset<FontData>;
using FontRecipe = Recipe<FontData>;

/// Bytes that are not UTF-8 become question marks.
std::u32string decodeUtf8(std::string_view text);

}  // namespace platform
