#pragma once

#include "scenes/game_scene.h"

namespace scenes {

/// Puts `openDoors` on the player, with its button, hints and sounds. Each mechanism fills in its own references.
void wireOpenAction(platform::Scene& scene, const GameParts& parts);

/// Puts `resetDay` on the game controller, and hands it as much of `shutAtNight` as it has fields for.
void wireDoorReset(const GameParts& parts);

}  // namespace scenes
