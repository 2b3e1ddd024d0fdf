#pragma once

#include "common/script.h"

namespace house {

/// The plate that slides aside to unlock the steel door, when it is struck.
class SkjutplattaDoor : public ScriptComponent {
public:
    bool doorUnlocked = false;
};

}  // namespace house
