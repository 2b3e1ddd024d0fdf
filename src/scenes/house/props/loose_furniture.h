#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

/// Stands and hangs the 27 pieces that can be knocked over, and shows `furnitureControlls` how to put them back.
void addLooseFurniture(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
