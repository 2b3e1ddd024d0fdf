#pragma once

#include "platform/core/math.h"

namespace platform {

class Application;

class Input {
public:
    explicit Input(Application&) {}

    void beginFrame() {}

    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 pixels) { screenSize_ = pixels; }

private:
    Vec2 screenSize_{1280, 720};
};

}  // namespace platform
