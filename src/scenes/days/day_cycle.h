#pragma once

#include "scenes/game_scene.h"

namespace scenes {

/// Puts startNewDay, endDay, playerCaughtUnderBed, playerInBeartrap and FetchAds on "GameController", wires them and
/// the player's playerCaught, and leaves the scene as the first morning expects it: black, with the player and his
/// controls off. The hands must have been wired. Whatever is wired later fills in its own fields of those scripts.
void wireDayCycle(platform::Scene& scene, const GameParts& parts);

/// Advances a freshly loaded house until the player has his controls, for tests and the tour.
void sitThroughFirstMorning(platform::Application& app);

}  // namespace scenes
