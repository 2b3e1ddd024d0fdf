#pragma once

#include "platform/scene/scene.h"

namespace scenes::films {

/// From art::films::graveSide.
inline constexpr platform::Vec3 stumpByTheGrave{1.7f, 0, -0.6f};

/// The house, the lane and the grave, with their light, sky and mist.
void buildFarmSet(platform::Scene& scene);

}  // namespace scenes::films
