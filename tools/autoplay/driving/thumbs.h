#pragma once

#include <optional>

#include "platform/scene/scene.h"

namespace driving {

using namespace platform;

/// Fingers on the HUD of the house. All that they do goes in through Input as touches, and shows in the next frame.
class Thumbs {
public:
    explicit Thumbs(Application& app) : app_(app) {}

    /// Keeps a finger on the stick, deflected x to the right and y forward. Call it in every frame.
    void pushStick(Vec2 deflection);
    void releaseStick();

    /// Drags the look pad as far as turns the view by `degrees`: x to the right, y up. In the frames in which the
    /// finger comes down or starts over, the view does not turn.
    void dragView(Vec2 degrees);
    void releaseView();

    /// False, and nothing is touched, when that control is hidden or covered.
    bool putFingerOn(const SceneObject& control);
    void liftFinger();

    /// A finger down in the middle of the screen, on whatever the crosshair is over; up again with `liftFinger`.
    void touchMiddle();

    /// Every finger off the screen.
    void letGo();

private:
    Application& app_;
    bool onStick_ = false, onButton_ = false;
    std::optional<Vec2> onLookPad_;
};

}  // namespace driving
