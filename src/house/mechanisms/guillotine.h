#pragma once

#include "common/script.h"

namespace house {

class giljotinTrigger : public ScriptComponent {
public:
    bool meloninPlace = false;
};

}  // namespace house
