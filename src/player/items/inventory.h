#pragma once

#include "common/script.h"

namespace player {

/// What the player holds.
class InventoryController : public ScriptComponent {
public:
    bool havecarKey = false;
};

}  // namespace player
