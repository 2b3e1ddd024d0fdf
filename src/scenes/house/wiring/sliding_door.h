#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

/// Hangs the stone door in the way from the old hall to the vault, with a plate on either side that holds it open.
/// The plates tell `boardedDoor`'s haveObjects when he stands on them.
void addSlidingDoor(platform::Scene& scene, platform::SceneObject& boardedDoor);

}  // namespace scenes
