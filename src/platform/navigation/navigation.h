#pragma once

namespace platform {

class Application;

class Navigation {
public:
    explicit Navigation(Application&) {}

    void step() {}
};

}  // namespace platform
