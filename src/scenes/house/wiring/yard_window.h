#pragma once

#include "scenes/game_scene.h"

namespace scenes {

/// The sash window of the back passage, and the climbs through it. Returns what carries PlayerWindowController.
platform::SceneObject& addYardWindow(platform::Scene& scene, const GameParts& parts);

}  // namespace scenes
