#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

/// Hangs the stone door in the way from the old hall to the vault, with a plate on either side that holds it open.
void addSlidingDoor(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
