#pragma once

#include "platform/scene/scene.h"

namespace scenes {

/// A fixed trigger volume that only the player sets off. `box` is in the world, and the object lies at its middle.
platform::SceneObject& addPlayerZone(platform::Scene& scene, std::string_view name, const platform::Bounds& box);

}  // namespace scenes
