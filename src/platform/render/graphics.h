#pragma once

namespace platform {

class Application;

class Graphics {
public:
    explicit Graphics(Application&) {}

    void advance() {}
    void forgetScene() {}
};

}  // namespace platform
