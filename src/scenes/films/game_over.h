#pragma once

#include "scenes/game_scene.h"

namespace scenes {

/// Stages the films that end a lost run, all but the car's, and wires playerDead on "GameController".
void stageGameOver(platform::Scene& scene, const GameParts& parts);

/// Advances a freshly loaded house to the first frame of its game over, for tests and the tour.
void loseLastDay(platform::Application& app);

}  // namespace scenes
