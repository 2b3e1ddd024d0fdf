#pragma once

#include "common/script.h"

namespace house {

/// The cell's barred door.
class prisonDoorOpenClose : public ScriptComponent {
public:
    bool sprint1Bort = false, sprint2Bort = false;  ///< that bolt has been drawn
};

}  // namespace house
