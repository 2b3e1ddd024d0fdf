#pragma once

#include <vector>

#include "platform/application.h"

namespace driving {

/// The floor at about the height of `point`, if he would fit there.
std::optional<platform::Vec3> standingRoom(platform::Physics& physics, platform::Vec3 point);

/// A short way round what the navigation mesh knows nothing of, such as an open leaf, to a spot that is well on the way
/// from `feet` to `goal`. Empty when there is none nearby.
std::vector<platform::Vec3> findDetour(platform::Application& app, platform::Vec3 feet, platform::Vec3 goal);

}  // namespace driving
