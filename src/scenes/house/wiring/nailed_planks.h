#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

/// Nails three planks across the cell's doorway, for the hammer to pry off and for her to knock down as she passes,
/// and hands them to the camera's trap. Run it after the cell is hung.
void addNailedPlanks(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
