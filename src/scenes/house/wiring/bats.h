#pragma once

#include <string_view>

#include "platform/scene/scene.h"

namespace scenes {

/// A flock of bats that bursts out along the pose's forward axis whenever its object is switched on, and is switched
/// off again 2 s later by its own `destroyBats`. It is off when made.
platform::SceneObject& addBats(platform::Scene& scene, const platform::Pose& pose, std::string_view name);

}  // namespace scenes
