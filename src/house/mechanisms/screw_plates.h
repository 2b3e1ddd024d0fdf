#pragma once

#include "common/script.h"

namespace house {

/// The kitchen's plate.
class skruvplatta : public ScriptComponent {
public:
    bool skruv1 = false, skruv2 = false;  ///< that screw is undone

    TimedRoutine Screw1Bort() { co_return; }
    TimedRoutine Screw2Bort() { co_return; }
};

/// The plate over the yard's lever.
class skruvplattaOutside : public skruvplatta {
public:
    bool skruv3 = false, skruv4 = false;

    TimedRoutine Screw3Bort() { co_return; }
    TimedRoutine Screw4Bort() { co_return; }
};

}  // namespace house
