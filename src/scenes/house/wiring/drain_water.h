#pragma once

#include "scenes/house/building/room.h"

namespace scenes {

/// The water in the tunnel, the stream from the mouth at `pipe`, and the splash of stepping down into it.
void addDrainWater(platform::Scene& scene, const Room& tunnel, const Pose& pipe);

}  // namespace scenes
