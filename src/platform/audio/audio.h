#pragma once

namespace platform {

class Application;

class Audio {
public:
    explicit Audio(Application&) {}

    void advance() {}
    void forgetScene() {}
};

}  // namespace platform
