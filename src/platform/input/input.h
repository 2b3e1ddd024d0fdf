#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/input/key.h"
#include "platform/input/touch.h"

namespace platform {

class Application;

/// The touches and the tilt that scripts read, and the feed through which a window, a test or a bot supplies them.
/// What is fed shows in the next frame. Scripts never see keys or the mouse: the interface turns those into touches.
class Input {
public:
    /// The feeder's own name for a finger. Negative ones are kept for the fingers that keys and the mouse make.
    using FingerId = std::int64_t;

    /// What keys and the mouse have done since the interface last asked.
    struct DesktopEvents {
        std::vector<Key> presses;
        Vec2 mouseCounts{0};  ///< x to the right, y up
    };

    explicit Input(Application& app) : app_(app) {}

    /// In the order in which they went down. Unchanged for the whole frame.
    std::span<const Touch> touches() const { return touches_; }
    int touchCount() const { return int(touches_.size()); }
    /// In g, along the axes of the device held upright; zero without a sensor.
    Vec3 acceleration() const { return acceleration_; }
    glm::ivec2 screenSize() const { return screenSize_; }

    void fingerDown(FingerId finger, Vec2 position);
    void fingerMove(FingerId finger, Vec2 position);
    void fingerUp(FingerId finger) { lift(finger, TouchPhase::ended); }
    void fingerCancel(FingerId finger) { lift(finger, TouchPhase::cancelled); }
    void keyDown(Key key);
    void keyUp(Key key) { heldKeys_.reset(std::size_t(key)); }
    void mouseMoveTo(Vec2 position) { mousePosition_ = position; }
    /// The mouse's own motion, which turns the view while it is captured: x to the right, y up. Without the focus it
    /// is never captured, and its motion is not kept for when the focus comes back.
    void mouseMoveBy(Vec2 counts) {
        if (focused_) desktopEvents_.mouseCounts += counts;
    }
    /// Losing the focus cancels every finger and lets go of every key.
    void setFocus(bool focused);
    /// Whether the window can be seen: neither minimised nor hidden.
    void setShown(bool shown) { shown_ = shown; }
    void setAcceleration(Vec3 acceleration) { acceleration_ = acceleration; }
    void setScreenSize(glm::ivec2 pixels) { screenSize_ = glm::max(pixels, 1); }

    bool isHeld(Key key) const { return heldKeys_.test(std::size_t(key)); }
    Vec2 mousePosition() const { return mousePosition_; }
    bool hasFocus() const { return focused_; }
    /// While its window has lost the focus or cannot be seen, the application stands still, as a phone stops an app
    /// that goes to the background. A window that was never told that it has the focus, as on a display without a
    /// window manager, counts as having it.
    bool isInBackground() const { return (toldOfFocus_ && !focused_) || !shown_; }
    /// From the first real finger until the keyboard is used again.
    bool isPlayedByTouch() const { return playedByTouch_; }
    DesktopEvents takeDesktopEvents() { return std::exchange(desktopEvents_, {}); }

    /// Turns what was fed into this frame's touches.
    void beginFrame();

private:
    struct Finger {
        FingerId id;
        Touch touch;
        Vec2 latest;
        std::optional<TouchPhase> ending;
        bool seen = false;
    };
    struct Tap {
        Vec2 position;
        double time;
        int count;
    };

    Finger* findDown(FingerId finger);
    void lift(FingerId finger, TouchPhase how);
    int freeTouchId() const;
    int countTap(Vec2 position);

    Application& app_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::optional<Tap> lastTap_;
    std::bitset<keyNames.size()> heldKeys_;
    DesktopEvents desktopEvents_;
    Vec2 mousePosition_{-1};
    Vec3 acceleration_{0};
    glm::ivec2 screenSize_{1280, 720};
    bool focused_ = true, toldOfFocus_ = false, shown_ = true, playedByTouch_ = false;
};

}  // namespace platform
