#pragma once

#include "common/script.h"

namespace player {

/// On "GameController": frost over the view.
class PlayerFreeze : public ScriptComponent {
public:
    bool freezeON = false, freezeOFF = false;  ///< it is coming, or going
    bool playerStuckTimer = false;             ///< the freeze trap is holding the player
};

}  // namespace player
