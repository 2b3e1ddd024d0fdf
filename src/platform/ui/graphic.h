#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "platform/ui/widget.h"

namespace platform {

enum class Timing { scaled, unscaled };

/// A picture or a text. It never takes a touch. What shows is its colour's alpha times its opacity.
class Graphic : public Widget {
public:
    Color color() const { return color_; }

    float opacity() const { return opacity_; }
    /// Ends a running cross-fade.
    void setOpacity(float opacity);
    /// Goes evenly from the present opacity, in place of a running cross-fade, and takes its first step in this
    /// frame. Over no time it is there at once. It goes on while the graphic is hidden.
    void crossFadeOpacity(float target, float seconds, Timing timing = Timing::scaled);

protected:
    explicit Graphic(Color color) : color_(color) {}

    Color shownColor() const { return color_ * shade_ * Color(1, 1, 1, opacity_); }

private:
    friend class Control;
    friend class Interface;

    struct Fade {
        float from, to, seconds;
        Timing timing;
        float elapsed = 0;
    };

    /// False when there is no more to do.
    bool advanceFade();

    Color color_, shade_{1};
    float opacity_ = 1;
    std::optional<Fade> fade_;
};

class Image : public Graphic {
public:
    explicit Image(Sprite sprite = {}, Color color = Color(1)) : Graphic(color), sprite_(std::move(sprite)) {}

    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    /// How much of it shows, from the left; kept within 0 to 1.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

private:
    void draw(Painter& painter) const override;

    Sprite sprite_;
    float fillAmount_ = 1;
};

/// UTF-8 text of Latin-1 characters, in the theme's font. What does not fit its rectangle overflows.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {})
        : Graphic(style.color), text_(std::move(text)), style_(style) {}

    const std::string& text() const { return text_; }
    void setText(std::string_view text) { text_ = text; }

private:
    void draw(Painter& painter) const override;

    std::string text_;
    TextStyle style_;
};

}  // namespace platform
