#pragma once

#include "scenes/game_scene.h"

namespace scenes {

/// The options in the house, which the HUD's options button opens. "GameController" must have its FetchAds.
void addPausePanel(platform::Scene& scene, const GameParts& parts);

}  // namespace scenes
