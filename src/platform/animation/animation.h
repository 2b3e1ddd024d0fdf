#pragma once

namespace platform {

class Application;

class Animation {
public:
    explicit Animation(Application&) {}

    void advance() {}
};

}  // namespace platform
