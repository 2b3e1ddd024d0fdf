#pragma once

#include "scenes/house/building/room.h"

namespace scenes {

/// The water in the tunnel, the pipe that feeds it, and the splash of stepping down into it.
void addDrainWater(platform::Scene& scene, Room& tunnel);

}  // namespace scenes
