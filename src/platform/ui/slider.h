#pragma once

#include "platform/ui/control.h"

namespace platform {

/// The geometry of a horizontal slider, in screen pixels. The thumb stays inside the bar.
struct SliderTrack {
    Rect bar;
    float thumbWidth, min, max;

    float valueAt(Vec2 point) const;
    Rect thumbAt(float value) const;
};

/// Drawn with the theme's bar and thumb.
class Slider : public Control {
public:
    Slider(float min, float max, float value) : min_(min), max_(max), value_(std::clamp(value, min, max)) {}

    float value() const { return value_; }
    /// Kept within its range.
    void setValue(float value);
    /// Called at once for every real change, by a finger or by setValue.
    void onChange(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }

private:
    void draw(Painter& painter) const override;
    void onDrag(Vec2 point) override { setValue(track().valueAt(point)); }
    SliderTrack track() const;

    float min_, max_, value_;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace platform
