#pragma once

#include <string_view>
#include <vector>

#include "platform/assets/recipe.h"
#include "platform/core/math.h"

namespace platform {

/// A picture in screen colours with straight alpha. Row 0 is the top, and so is texture coordinate v = 0.
struct TextureData {
    static constexpr std::string_view kind = "texture";

    int width = 0, height = 0;
    std::vector<Rgba8> pixels;
    bool repeats = true;

    TextureData() = default;
    TextureData(int columns, int rows, Rgba8 fill = {0, 0, 0, 255})
        : width(columns), height(rows), pixels(std::size_t(columns) * rows, fill) {}

    Rgba8& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Rgba8& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    void transfer(auto& archive) { archive(width, height, pixels, repeats); }
};

using TextureRecipe = Recipe<TextureData>;

}  // namespace platform
