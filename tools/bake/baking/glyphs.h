#pragma once

#include <memory>

#include "platform/assets/glyph_picture.h"

namespace baking {

/// Rasterises the game's typeface, whose file is opened when first needed. For one thread at a time.
class GlyphCaster {
public:
    GlyphCaster();
    ~GlyphCaster();

    /// A FatalError when the typeface cannot be read.
    platform::GlyphPicture cast(char32_t character, float pixels);

private:
    struct Face;

    std::unique_ptr<Face> face_;
};

}  // namespace baking
