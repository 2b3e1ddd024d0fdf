#pragma once

#include "common/script.h"

namespace daycycle {

/// On the player: the last moments of a day that ends badly.
class playerCaught : public ScriptComponent {
public:
    bool vormaTakePlayer = false;  ///< she has him
    bool startFOV = false;         ///< the view narrows on her face

    /// The death after a long fall. The controller runs it.
    TimedRoutine fallingDead() { co_return; }
};

}  // namespace daycycle
