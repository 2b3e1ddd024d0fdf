/*
 * Sums the drags of one frame and reports them as a speed; axis gives 0 once the frame of the last
 * drag is over.
 */
#include "platform/ui/look_pad.h"

#include <fmt/format.h>

#include <utility>

#include "platform/application.h"
#include "platform/ui/interface.h"

namespace platform {

float LookPad::axis(std::string_view name) const {
    if (name != "Horizontal" && name != "Vertical") throw Fault(fmt::format("the look pad has no axis '{}'", name));
    const Clock& clock = app().clock();
    if (!isRunning() || draggedInFrame_ != clock.frameCount() || clock.unscaledFrameTime() <= 0) return 0;
    // A drag of 0.01 widths in a frame of 0.02 s gives 0.01 * 0.32 / 0.02 = 0.16.
    return (name == "Horizontal" ? dragged_.x : dragged_.y) * gain / clock.unscaledFrameTime();
}

void LookPad::onEnable() {
    setLayer(-1);
    Widget::onEnable();
    ui().standIn().lookPad_ = this;
}

void LookPad::onTouch(const Touch& touch) {
    // Both axes are divided by the width, so equal travel counts alike in either direction.
    drag(touch.delta / ui().screen().width);
}

void LookPad::drag(Vec2 screenWidths) {
    const std::uint64_t frame = app().clock().frameCount();
    if (std::exchange(draggedInFrame_, frame) != frame) dragged_ = Vec2(0);
    dragged_ += screenWidths;
}

}  // namespace platform
