#pragma once

#include "common/script.h"

namespace player {

/// The view from under a bed.
class BedView : public ScriptComponent {
public:
    bool lookAtVorma = false;  ///< she has found him, and he cannot look away

    /// Frees the look again, and turns the view back to where it starts.
    void lookAway() { lookAtVorma = false; }
};

/// What the buttons of the beds, the coffins and the car have in common.
class HideButton : public ScriptComponent {
public:
    bool PlayerHiding = false;
};

}  // namespace player
