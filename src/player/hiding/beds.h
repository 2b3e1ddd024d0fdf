#pragma once

#include "common/script.h"

namespace player {

/// The view from under a bed.
class BedView : public ScriptComponent {
public:
    bool lookAtVorma = false;  ///< she has found him, and he cannot look away
};

}  // namespace player
