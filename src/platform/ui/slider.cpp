/*
 * Turns a finger's place into a value and a value into the thumb's rectangle, both by the same
 * geometry, which is built afresh from the widget's rectangle for each drag and each drawing.
 */
#include "platform/ui/slider.h"

#include <utility>

#include "platform/ui/painter.h"

namespace platform {

float SliderTrack::valueAt(Vec2 point) const {
    // The finger stands for the thumb's middle: with a bar 100 wide at x 0 and a thumb of 20, x 10
    // gives `min` and x 90 gives `max`.
    const float share = (point.x - bar.x - thumbWidth / 2) / std::max(bar.width - thumbWidth, 1.0f);
    return glm::mix(min, max, std::clamp(share, 0.0f, 1.0f));
}

Rect SliderTrack::thumbAt(float value) const {
    // An empty range would divide by zero here.
    const float share = min == max ? 0 : std::clamp((value - min) / (max - min), 0.0f, 1.0f);
    return {bar.x + (bar.width - thumbWidth) * share, bar.y, thumbWidth, bar.height};
}

void Slider::setValue(float value) {
    value = std::clamp(value, min_, max_);
    // The new value is stored before the listeners run, so one that asks for value() gets the new
    // one.
    if (std::exchange(value_, value) != value) notify(listeners_, value);
}

SliderTrack Slider::track() const {
    const Rect bar = rect();
    return {bar, bar.height, min_, max_};
}

void Slider::draw(Painter& painter) const {
    const SliderTrack laid = track();
    painter.sprite(painter.theme().sliderBar, laid.bar);
    painter.sprite(painter.theme().sliderThumb, laid.thumbAt(value_), shade());
}

}  // namespace platform
