#pragma once

#include <string_view>

#include "art/paint/field.h"
#include "platform/assets/font_data.h"

namespace art {

/// The game's one typeface, a worn typewriter's. Every character is 0.62 of the text's size wide.
platform::FontRecipe typeface();

/// In pixels from the top left of the picture.
struct Typesetting {
    float size = 48;
    paint::Vec2 at{0};       ///< on the first line's baseline
    float alignment = 0.5f;  ///< the share of each line that lies left of `at`
    float lineSpacing = 1.3f;
    float unevenness = 0;  ///< at 1 the letters jump and fade as an old machine's do
};

/// The mask of `text` in the typeface, for recipes that letter a picture. Lines break at '\n'.
paint::Field typed(const platform::Workshop& workshop, paint::Size size, std::string_view text, const Typesetting& how);

}  // namespace art
