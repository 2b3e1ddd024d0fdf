#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

/// Hangs the hatch over the drain tunnel's niche.
void addTunnelHatch(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
