#pragma once

#include "common/script.h"

namespace player {

class sprayPepper : public ScriptComponent {
public:
    bool sprayTime = false;  ///< it is spraying
};

}  // namespace player
