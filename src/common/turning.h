#pragma once

#include <algorithm>

#include "platform/core/math.h"

namespace common {

/// The unit vector `forward`, turned toward `wanted` by at most `radians`. A half turn goes round the vertical.
inline platform::Vec3 swingToward(platform::Vec3 forward, platform::Vec3 wanted, float radians) {
    using namespace platform;
    const float apart = std::acos(std::clamp(glm::dot(forward, unitOrZero(wanted)), -1.0f, 1.0f));
    const Vec3 across = unitOrZero(glm::cross(forward, wanted));
    return glm::angleAxis(std::min(apart, radians), across == Vec3(0) ? axis::up : across) * forward;
}

}  // namespace common
