#pragma once

#include "platform/ui/draw_list.h"

namespace platform {

class Application;

class Interface {
public:
    explicit Interface(Application&) {}

    void dispatchTouches() {}
    void advance() {}
    const DrawList& drawList() const { return drawList_; }

private:
    DrawList drawList_;
};

}  // namespace platform
