#pragma once

#include "common/script.h"

namespace antagonist {

/// On "GameController": brings her back after a knock-out.
class vormaRestart : public ScriptComponent {
public:
    bool playerFallDead = false;  ///< he has died while she was out: she comes back at once
};

}  // namespace antagonist
