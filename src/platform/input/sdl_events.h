#pragma once

#include <memory>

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

private:
    class Accelerometer;

    Application& app_;
    std::unique_ptr<Accelerometer> accelerometer_;
    bool captured_ = false;
};

}  // namespace platform
