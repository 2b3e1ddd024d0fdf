#pragma once

namespace platform {

/// While it lives, nothing that is written to stderr shows. For libraries that print a screenful when they find no
/// device: the player gets one line from us instead.
class Hush {
public:
    Hush();
    ~Hush();
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;

private:
    int shown_;
};

}  // namespace platform
