#pragma once

#include "common/script.h"

namespace player {

class playerInBeartrap : public ScriptComponent {
public:
    /// Blood over the view, as her blow lands.
    void playerHit() {}
};

}  // namespace player
