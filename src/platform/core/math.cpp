/*
 * Converts between angles, quaternions and matrices. `toEuler` reads matrix entries that follow
 * from the order of turns in `fromEuler`, so the two must change together.
 */
#include "platform/core/math.h"

#include <cmath>

namespace platform {

Quat aroundAxis(Vec3 direction, float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(direction));
}

Quat fromEuler(Vec3 degrees) {
    return aroundAxis(axis::up, degrees.y) * aroundAxis(axis::right, degrees.x) * aroundAxis(axis::forward, degrees.z);
}

Vec3 toEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // The cosine of the pitch without its sign, so pitch stays within 90 degrees of level: 100
    // comes back as 80, with yaw and roll turned by 180.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians{std::atan2(-m[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {  // Looking straight up or down, yaw and roll are one angle.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    Vec3 degrees = glm::degrees(radians);
    // -90 becomes 270, but a rounding error such as -0.0005 becomes 0 instead of 359.9995.
    for (int i = 0; i < 3; ++i) degrees[i] = degrees[i] < -1e-3f ? degrees[i] + 360 : std::max(degrees[i], 0.0f);
    return degrees;
}

Vec3 unitOrZero(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec3(0);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = unitOrZero(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};
    Vec3 x = unitOrZero(glm::cross(up, z));
    // Reached when `up` is zero or parallel to `z`; the 0.9 test picks an axis that cannot be
    // parallel to `z` too.
    if (x == Vec3(0)) x = glm::normalize(glm::cross(std::abs(z.z) < 0.9f ? axis::back : axis::up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat turnToward(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, glm::clamp(t, 0.0f, 1.0f)));
}

Mat4 Pose::matrix(Vec3 scale) const {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    if (empty()) return {};
    // Absolute entries add up the reach along each axis: a 2 by 2 by 2 box turned 45 degrees about
    // y becomes 2.83 wide.
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return around(Vec3(matrix * Vec4(centre(), 1)), reach * size());
}

}  // namespace platform
