#pragma once

#include "common/script.h"

namespace house {

class camLampBlink : public ScriptComponent {
public:
    bool soundOff = false;  ///< the alarm stops, for good
};

}  // namespace house
