#pragma once

#include <optional>

#include "platform/ui/widget.h"

namespace platform {

/// A picture placed in screen pixels, against which its scripts test the touches themselves. Until it is given a
/// rectangle it is laid out like any other widget. The place of its object means nothing to it.
class ScreenTexture : public Widget {
public:
    explicit ScreenTexture(Texture texture = nullptr) : texture_(std::move(texture)) {}

    Rect rect() const override { return rect_ ? *rect_ : Widget::rect(); }
    void setRect(Rect pixels) { rect_ = pixels; }
    bool hitTest(Vec2 point) const { return rect().contains(point); }

    /// Without one nothing is drawn.
    const Texture& texture() const { return texture_; }
    void setTexture(Texture texture) { texture_ = std::move(texture); }
    /// An alpha of 0.5, which it starts with, shows it at full strength.
    void setAlpha(float alpha) { color_.a = alpha; }

    /// Makes it a control: a finger that goes down on it reaches nothing under it, such as the look pad.
    void setTakesTouches(bool takes) { takesTouches_ = takes; }
    /// False for a finger that belongs to some other control and is only passing over it.
    bool mayUse(const Touch& touch) const;

private:
    void draw(Painter& painter) const override;
    bool takes(Vec2 point) const override { return takesTouches_ && hitTest(point); }

    Texture texture_;
    std::optional<Rect> rect_;
    Color color_{1, 1, 1, 0.5f};
    bool takesTouches_ = false;
};

}  // namespace platform
