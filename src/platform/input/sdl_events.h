#pragma once

#include <memory>
#include <utility>

namespace platform {

class Application;

/// Feeds the window's fingers, mouse, keys, tilt and focus to the application, and captures the mouse when the
/// interface asks for it. Make it after the window, and keep Input::setScreenSize at the window's size in pixels.
class SdlEvents {
public:
    explicit SdlEvents(Application& app);
    ~SdlEvents();

    /// Once before each frame. Closing the window quits the application.
    void pump();
    /// Whether the system has asked, since the last call, for the window's picture to be drawn again: it keeps no copy
    /// of it where another window lay over it.
    bool takeExposed() { return std::exchange(exposed_, false); }

private:
    class Accelerometer;

    Application& app_;
    std::unique_ptr<Accelerometer> accelerometer_;
    bool captured_ = false, exposed_ = false;
};

}  // namespace platform
