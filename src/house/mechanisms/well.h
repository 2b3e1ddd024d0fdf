#pragma once

#include "common/script.h"

namespace house {

class playerVevar : public ScriptComponent {
public:
    bool vevInPlace = false;  ///< the crank is fitted
};

}  // namespace house
