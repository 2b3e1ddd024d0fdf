#pragma once

#include <string_view>

#include "platform/ui/widget.h"

namespace platform {

/// Lies unseen under everything else, takes the fingers that nothing else took, and tells how fast they move. A
/// captured mouse drags it too. An axis times the frame time adds up to the same over a drag at any frame rate.
class LookPad : public Widget {
public:
    /// The axis of a finger that crosses the screen's width in a second.
    float gain = 0.32f;
    /// The share of the screen's width that one count of the mouse drags. Upward it is double, which makes up for
    /// a view that pitches half as fast as it turns: right for a thumb, wrong for a mouse.
    Vec2 mouseCount{1.0f / 2000, 2.0f / 2000};

    /// "Horizontal" is positive to the right and "Vertical" upward; any other name is a fault. 0 while hidden.
    float axis(std::string_view name) const;

private:
    friend class StandIn;

    void onEnable() override;
    bool takes(Vec2 point) const override { return rect().contains(point); }
    void onTouch(const Touch& touch) override;
    void drag(Vec2 screenWidths);

    Vec2 dragged_{0};
    std::uint64_t draggedInFrame_ = 0;
};

}  // namespace platform
