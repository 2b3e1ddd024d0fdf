#pragma once

#include "common/script.h"

namespace antagonist {

class spiderControll : public ScriptComponent {
public:
    bool playerCaught = false;
    bool foodTime = false;  ///< meat has been laid on its plate

    /// She has got to him first.
    void vormaCaughtPlayer() { playerCaught = true; }
    /// The day is over: back to its start spot, idle.
    void vormaCaughtPlayerReset() { playerCaught = false; }
};

}  // namespace antagonist
