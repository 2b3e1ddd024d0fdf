#pragma once

#include <vector>

#include "platform/application.h"
#include "platform/core/math.h"

namespace bench {

/// Where a walker's eyes are in each frame of a walk through every room of the open house: over the navigation mesh,
/// `stride` units a frame, with a look round in each room. He is carried to the rooms to which the mesh does not lead.
std::vector<platform::Pose> routeThroughTheHouse(platform::Application& app, float stride);

/// The eyes of someone who looks at the figure standing at `feet`, from `distance` away along a path through the house.
platform::Pose facingFigure(platform::Application& app, platform::Vec3 feet, float distance);

}  // namespace bench
