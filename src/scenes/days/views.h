#pragma once

#include "scenes/game_scene.h"

namespace scenes {

/// For the tour, "day-*": a caption, moments of each wake-up and of a capture, and the nightmare.
void addDayViews(platform::Scene& scene, const GameParts& parts);

}  // namespace scenes
