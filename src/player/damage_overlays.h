#pragma once

#include "common/script.h"

namespace player {

class playerInBeartrap : public ScriptComponent {
public:
    /// Blood over the view, as her blow lands.
    void playerHit() {}
    /// The same, for a trap, a fall, a bite or a finger in the fan.
    void playerStuck() {}
};

}  // namespace player
