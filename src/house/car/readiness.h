#pragma once

#include "common/script.h"

namespace house {

class checkTheCar : public ScriptComponent {
public:
    bool carMoving = false;
};

}  // namespace house
