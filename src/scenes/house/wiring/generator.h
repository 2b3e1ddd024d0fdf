#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

/// Stands the generator in the workshop. It starts up as he first comes past it, and runs from then on.
void addGenerator(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
