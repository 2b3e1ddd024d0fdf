#pragma once

namespace platform {

class Application;

class Input {
public:
    explicit Input(Application&) {}

    void beginFrame() {}
};

}  // namespace platform
