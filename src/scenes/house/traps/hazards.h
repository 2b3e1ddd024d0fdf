#pragma once

#include "scenes/game_scene.h"

namespace scenes {

/// Gives a dropped freeze trap, which makeLooseItem has made, its plate, its frost and its script.
void rigFreezeTrap(platform::SceneObject& trap, const platform::ObjectTemplate& noiseMarker);

/// PlayerFreeze on "GameController", and its frost.
void addPlayerFreeze(const GameParts& parts);

/// The freeze trap's hold on the player and its frost, the gas can in the kitchen, the rotten boards of the loft with
/// the plank that bridges them, and the bell on the landing's tripwire.
void addHazards(platform::Scene& scene, const GameParts& parts);

}  // namespace scenes
