#pragma once

#include "common/script.h"

namespace house {

/// Which of the exit door's locks are off.
class CheckExitDoor : public ScriptComponent {
public:
    bool lampa1ok = false, lampa2ok = false, planka1Bort = false, planka2Bort = false;
    bool hangLockBort = false, DpadlockBort = false, batteryLockOk = false, extremeLockOk = false;

    TimedRoutine openExitdoor() { co_return; }
};

}  // namespace house
