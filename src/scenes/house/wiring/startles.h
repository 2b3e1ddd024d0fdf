#pragma once

#include "platform/scene/scene.h"

/// Things that open once, and only to make the player jump.
namespace scenes {

struct GameParts;

/// In the kitchen. It spits sparks as he opens it.
void addMicrowave(platform::Scene& scene, GameParts& parts);

/// In the workshop. It bangs open as he first comes near.
void addLocker(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
