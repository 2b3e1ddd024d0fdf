#pragma once

#include "common/script.h"
#include "platform/ui/screen_texture.h"

namespace player {

/// In screen pixels.
struct Boundary {
    Vec2 min{0}, max{0};
};

/// The movement stick: a knob that follows the finger, or a pad that measures from where the finger went down. It also
/// starts and stops the footsteps, and counts taps for the jump. While it is hidden it keeps its last deflection.
class Joystick : public ScriptComponent {
public:
    /// Seconds within which a new touch counts as a further tap.
    static constexpr float tapTimeDelta = 0.3f;
    static constexpr int noFinger = -1;

    bool touchPad = false;
    Rect touchZone;
    Vec2 deadZone{0};
    bool normalize = false;  ///< the deflection starts from 0 at the edge of the dead zone
    Vec2 position{0};        ///< the deflection: x to the right, y forward
    int tapCount = 0;
    int lastFingerId = noFinger;
    float tapTimeWindow = 0;
    Vec2 fingerDownPos{0};
    float fingerDownTime = 0;
    OptionalRef<ScreenTexture> gui;  ///< the knob, or the pad's face
    Rect defaultRect;
    Boundary guiBoundary;
    Vec2 guiTouchOffset{0}, guiCenter{0};
    bool havestopped = false;  ///< the footsteps have been stopped since the last touch
    Ref<ScreenTexture> joystickRing;
    Ref<SceneObject> footstepScriptHolder;

    void onStart() override;
    void onFrame() override;

    void Disable();
    void ResetJoystick();
    bool IsFingerDown() const { return lastFingerId != noFinger; }
    /// Another stick has taken that finger.
    void LatchedFinger(int fingerId);

private:
    /// What all sticks share.
    struct Roster {
        std::vector<Ref<Joystick>> joysticks;
        bool enumeratedJoysticks = false;
    };

    void layOut();
    void gatherSticks();
    void runTapWindow();
    void followTouches();
    void latch(const Touch& touch);
    void follow(const Touch& touch);
    void applyDeadZone();

    glm::ivec2 laidOutFor_{0};
};

}  // namespace player
