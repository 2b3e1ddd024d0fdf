#pragma once

#include "scenes/house/building/room.h"

namespace scenes {

/// How high the water stands over the tunnel's floor.
inline constexpr float drainWaterDepth = 0.18f;

/// The water in the tunnel, the stream from the mouth at `pipe`, and the splash of stepping down into it.
void addDrainWater(platform::Scene& scene, const Room& tunnel, const Pose& pipe);

}  // namespace scenes
