#pragma once

#include "platform/core/math.h"

namespace platform {

enum class TouchPhase { began, moved, stationary, ended, cancelled };

/// One finger as this frame sees it. Every finger is seen to begin in one frame and to be over in a later one.
struct Touch {
    int id = 0;  ///< the lowest number that was free when it went down
    TouchPhase phase = TouchPhase::began;
    Vec2 position{0};  ///< screen pixels from the bottom left
    Vec2 delta{0};     ///< pixels moved since the last frame
    int tapCount = 1;  ///< 2 for the second of two quick taps on one spot, and so on

    bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

}  // namespace platform
