#pragma once

#include "common/script.h"

namespace daycycle {

class startNewDay : public ScriptComponent {
public:
    bool allaTavelbitarOnPlace = false;  ///< the painting is whole
};

}  // namespace daycycle
