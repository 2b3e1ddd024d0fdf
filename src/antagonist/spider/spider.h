#pragma once

#include "common/script.h"

namespace antagonist {

class spiderControll : public ScriptComponent {
public:
    bool playerCaught = false;
    bool foodTime = false;          ///< meat has been laid on its plate
    bool SpiderBitePlayer = false;  ///< it is biting him
    bool huntPlayer = false;        ///< it is out for him

    /// It is shot.
    void spiderIsDead() {}

    /// She has got to him first.
    void vormaCaughtPlayer() { playerCaught = true; }
    /// The day is over: back to its start spot, idle.
    void vormaCaughtPlayerReset() { playerCaught = false; }
};

/// The target by the spider's hatch, which a shot or a bolt strikes.
class shootSpiderButton : public ScriptComponent {
public:
    /// The hatch comes down.
    void closeSpiderlucka() {}
};

}  // namespace antagonist
