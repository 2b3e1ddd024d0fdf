#pragma once

#include "common/script.h"

namespace house {

/// The player's open action.
class openDoors : public ScriptComponent {
public:
    bool canJumpOut = false, canJumpIn = false;  ///< he stands in one of the window's zones
};

}  // namespace house
