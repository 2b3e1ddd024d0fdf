#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/input/touch.h"
#include "platform/ui/look.h"

namespace platform {

class Input;
class Painter;

/// The look of a slider's bar or thumb.
struct GuiStyle {
    Sprite background;     ///< the theme's when it has no texture
    float fixedWidth = 0;  ///< of a thumb, in pixels; at 0 it is square
};

/// The immediate-mode pass: what scripts ask for in onGui shows for that frame, over all widgets.
/// Its rectangles are screen pixels from the top left.
class Gui {
public:
    GuiStyle sliderBar, sliderThumb;  ///< hold until they are changed

    explicit Gui(const Input& input) : input_(input) {}

    void label(Rect area, std::string_view text, const TextStyle& style = {.size = 16, .alignment = anchor::topLeft});
    /// `value`, or what a finger that went down on the slider has dragged it to.
    float horizontalSlider(Rect area, float value, float min, float max);

private:
    friend class Interface;

    struct Label {
        Rect area;
        std::string text;
        TextStyle style;
    };
    struct DrawnSlider {
        Rect bar, thumb;
        Sprite barSprite, thumbSprite;
    };
    struct Grip {
        int finger;
        std::size_t slider;  ///< counted in the order of the calls
    };

    /// Offers a new finger to the sliders of the last pass.
    bool take(const Touch& touch);
    void beginPass();
    void endPass();
    void draw(Painter& painter) const;
    const Touch* grippingTouch() const;
    Rect fromTop(Rect area) const;

    const Input& input_;
    std::vector<Label> labels_;
    std::vector<DrawnSlider> sliders_;
    std::optional<Grip> grip_;
};

}  // namespace platform
