#pragma once

namespace platform {

class Application;

class Host {
public:
    explicit Host(Application&) {}

    void poll() {}
};

}  // namespace platform
