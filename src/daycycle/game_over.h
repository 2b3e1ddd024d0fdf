#pragma once

#include "common/script.h"

namespace daycycle {

class playerDead : public ScriptComponent {
public:
    bool endSceneRunning = false;
};

}  // namespace daycycle
