#pragma once

#include <string_view>

namespace antagonist {

/// Her pace on patrol: of the agent, and of the clip "Walk".
inline constexpr float patrolSpeed = 1.2f, patrolClipSpeed = 0.9f;
/// Of the column that is her body, about her middle.
inline constexpr float bodyRadius = 0.5f;
/// How far short of the player she pulls up.
inline constexpr float chaseStoppingDistance = 2;

/// The clips that her brain plays.
namespace clip {
inline constexpr std::string_view walk = "Walk", idle = "idle", look = "Look", lookUnderBed = "lookBed", hit = "Hit",
                                  arrowHit = "arrowHit", frozen = "freezeTrap", pepperHit = "pepperHit";
}

}  // namespace antagonist
