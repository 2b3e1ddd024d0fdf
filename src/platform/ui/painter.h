#pragma once

#include <string_view>

#include "platform/ui/draw_list.h"
#include "platform/ui/look.h"

namespace platform {

/// Turns sprites and text into quads. Rectangles and text sizes are screen pixels.
class Painter {
public:
    /// `glyphs` is the sheet of the theme's font, `scale` the pixels in a reference unit.
    Painter(DrawList& list, const Theme& theme, Texture glyphs, float scale)
        : list_(list), theme_(theme), glyphs_(std::move(glyphs)), scale_(scale) {}

    const Theme& theme() const { return theme_; }
    float scale() const { return scale_; }

    /// Only the left `fill` of it is shown.
    void sprite(const Sprite& sprite, Rect area, Color color = Color(1), float fill = 1);
    void text(std::string_view utf8, Rect area, const TextStyle& style);

private:
    DrawList& list_;
    const Theme& theme_;
    Texture glyphs_;
    float scale_;
};

}  // namespace platform
