#pragma once

#include "platform/assets/asset.h"
#include "platform/assets/font_data.h"
#include "platform/core/math.h"

namespace platform {

/// The screen that the interface is laid out on. Its units grow and shrink alike with the real one.
inline constexpr Vec2 referenceScreen{1280, 720};

/// Places in a rectangle, as shares of its size from the bottom left.
namespace anchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace anchor

/// A picture to fill a rectangle with; plain colour without a texture. With corners it is nine-sliced: they keep
/// their size and the rest stretches.
struct Sprite {
    Texture texture{nullptr};
    float cornerShare = 0;  ///< of the texture's width and height
    float cornerSize = 0;   ///< reference units

    Sprite() = default;
    Sprite(Texture picture, float share = 0, float size = 0)
        : texture(std::move(picture)), cornerShare(share), cornerSize(size) {}
};

struct TextStyle {
    float size = 28;  ///< of the em: reference units for a Text, pixels for a Gui label
    Vec2 alignment = anchor::centre;
    Color color{1};
    bool wraps = true;  ///< at spaces, to the rectangle's width; lines always break at '\n'
    bool shadow = true;
};

/// What the interface draws by itself with. No text is drawn until it has a font.
struct Theme {
    Font font{nullptr};
    Color ink{1};  ///< of the text in dropdowns and on key caps
    Sprite keyCap, field, list, arrow, sliderBar, sliderThumb;
};

}  // namespace platform
