#pragma once

#include "scenes/game_scene.h"

namespace scenes {

/// Everywhere that the player can hide, but for the car. It comes after the day cycle, whose fields it fills in.
HidingParts addHidingPlaces(platform::Scene& scene, GameParts& parts);

/// The three beds and the two coffins, wired to her and to the day cycle.
std::array<HidingPlace, 3> addHidingBeds(platform::Scene& scene, const GameParts& parts);
std::array<HidingPlace, 2> addCoffins(platform::Scene& scene, GameParts& parts);
/// It stands open.
TwoLeafWardrobe addTwoLeafWardrobe(platform::Scene& scene, GameParts& parts);

/// Pictures from inside each bed and coffin, and of being found there.
void addHidingViews(platform::Scene& scene, const GameParts& parts, const HidingParts& hiding);

}  // namespace scenes
