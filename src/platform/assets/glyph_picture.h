#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace platform {

/// One rasterised character. All in pixels.
struct GlyphPicture {
    glm::ivec2 size{0};
    glm::ivec2 corner{0};  ///< the top left one, from the pen's place on the baseline, y up
    float advance = 0;
    std::vector<std::uint8_t> coverage;  ///< row 0 is the top; empty for a space

    /// A plain box, for a workshop that has no typeface.
    static GlyphPicture box(char32_t character, float pixels) {
        if (character == U' ') return {.advance = pixels / 2};
        const glm::ivec2 size(pixels * 0.4f, pixels * 0.7f);
        return {size, {0, size.y}, pixels / 2, std::vector<std::uint8_t>(std::size_t(size.x) * size.y, 255)};
    }

    std::uint8_t& at(int x, int y) { return coverage[std::size_t(y) * size.x + x]; }
    /// 0 outside the picture.
    std::uint8_t coverageAt(int x, int y) const {
        return x < 0 || y < 0 || x >= size.x || y >= size.y ? 0 : coverage[std::size_t(y) * size.x + x];
    }
};

}  // namespace platform
