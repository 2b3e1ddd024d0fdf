#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

/// Fits the lock beside the linen room's door, and gives the remote control its button.
void addRemoteLock(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
