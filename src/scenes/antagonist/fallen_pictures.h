#pragma once

#include "platform/scene/scene.h"

namespace scenes {

/// For the tour, on the figure studio's floor: each fallen figure, and films of the ragdolls falling in the open and
/// against a wall, and of the statue breaking.
void addFallenFigurePictures(platform::Scene& scene);

}  // namespace scenes
