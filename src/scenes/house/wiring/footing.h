#pragma once

#include "scenes/game_scene.h"

namespace scenes {

/// What keeps the player crouched, hears him land, lets a fall kill him, and catches him under the world.
void wireFooting(platform::Scene& scene, const GameParts& parts);

}  // namespace scenes
