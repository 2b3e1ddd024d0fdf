#pragma once

#include "player/hiding/hide_button.h"

namespace player {

/// The view from under a bed.
class BedView : public ScriptComponent {
public:
    bool lookAtVorma = false;  ///< she has found him, and he cannot look away

    /// Frees the look again, and turns the view back to where it starts.
    void lookAway() { lookAtVorma = false; }
};

}  // namespace player
