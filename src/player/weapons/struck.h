#pragma once

#include "antagonist/vorma.h"

namespace player {

/// A shot or a bolt that puts her down also ends her rage over a killed creature or the teddy.
inline void endRage(antagonist::EnemyAIVorma& brain) {
    brain.spiderIsDead = false;
    brain.playerHaveTeddy = false;
}

}  // namespace player
