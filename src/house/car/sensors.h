#pragma once

#include "common/script.h"

namespace house {

/// Feels what the car's front runs into.
class carFrontSensor : public ScriptComponent {
public:
    bool garagedoorOpen = false;
};

}  // namespace house
