#pragma once

#include "common/script.h"

namespace daycycle {

class playerDead : public ScriptComponent {
public:
    bool endSceneRunning = false;

    TimedRoutine startEndScene() { co_return; }
    TimedRoutine startEndScene2() { co_return; }
    TimedRoutine startEndScene3() { co_return; }
    void startEndScene4() {}
    TimedRoutine gameOverNoVorma() { co_return; }
};

}  // namespace daycycle
