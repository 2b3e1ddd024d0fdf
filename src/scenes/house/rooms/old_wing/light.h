#pragma once

#include "platform/core/math.h"

namespace scenes {

/// The old wing has no current. Its candles burn by themselves, and cold; multiply by a strength.
inline constexpr platform::Vec3 corpseLight{0.42f, 0.8f, 1};
/// The light from all round, as if under water.
inline constexpr platform::Vec3 drownedGloom{0.016f, 0.032f, 0.042f};

}  // namespace scenes
