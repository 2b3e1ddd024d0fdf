#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

/// Screws the two-screw plate over the kitchen's niche and the four-screw plate over the yard's lever, and shows them
/// to the player's hands.
void addScrewPlates(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
