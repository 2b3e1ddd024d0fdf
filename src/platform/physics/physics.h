#pragma once

namespace platform {

class Application;

class Physics {
public:
    explicit Physics(Application&) {}

    void step() {}
    void reportTriggers() {}
};

}  // namespace platform
