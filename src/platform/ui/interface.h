#pragma once

namespace platform {

class Application;

class Interface {
public:
    explicit Interface(Application&) {}

    void dispatchTouches() {}
    void advance() {}
};

}  // namespace platform
