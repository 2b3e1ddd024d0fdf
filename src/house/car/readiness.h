#pragma once

#include "common/script.h"

namespace house {

class checkTheCar : public ScriptComponent {
public:
    bool carMoving = false;
    bool playerHaveCarKey = false;
    bool topplockOK = false, batteryOK = false, sparkplugOK = false;  ///< fitted
    int topplocksskruvar = 0;  ///< screws tightened
};

}  // namespace house
