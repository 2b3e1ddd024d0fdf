#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

/// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says radians.
namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green and blue as seen on the screen (sRGB), and opacity; each 0 to 1.
using Color = glm::vec4;
using Rgba8 = glm::vec<4, std::uint8_t>;

inline constexpr float pi = 3.14159265358979f;

namespace axis {
inline constexpr Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
inline constexpr Vec3 left{-1, 0, 0}, down{0, -1, 0}, back{0, 0, -1};
}  // namespace axis

/// Applied z, then x, then y. Positive x pitches down, positive y turns right.
Quat fromEuler(Vec3 degrees);
/// The inverse of fromEuler, each angle in [0, 360).
Vec3 toEuler(const Quat& rotation);
Quat aroundAxis(Vec3 direction, float degrees);
/// The rotation whose forward axis is `forward`; none when that is zero.
Quat lookRotation(Vec3 forward, Vec3 up = axis::up);
/// The share `t` (clamped to 0..1) of the shortest turn from `from` to `to`.
Quat turnToward(const Quat& from, const Quat& to, float t);
/// A zero vector stays zero.
Vec3 unitOrZero(Vec3 vector);
/// The vector laid flat on the ground: its upward part dropped.
inline Vec3 level(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

/// A place and a facing.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};

    Vec3 apply(Vec3 point) const { return position + rotation * point; }
    /// `inner`, given in this pose's coordinates, seen from outside.
    Pose operator*(const Pose& inner) const { return {apply(inner.position), rotation * inner.rotation}; }
    Mat4 matrix(Vec3 scale = Vec3(1)) const;
};

/// An axis-aligned box; empty until something is added.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds around(Vec3 centre, Vec3 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    bool empty() const { return min.x > max.x; }
    Vec3 centre() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    bool contains(Vec3 p) const { return overlaps({p, p}); }
    bool overlaps(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
               min.z <= other.max.z && max.z >= other.min.z;
    }
    void add(Vec3 point) { add({point, point}); }
    void add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    Bounds grown(float margin) const { return {min - margin, max + margin}; }
    Bounds transformed(const Mat4& matrix) const;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    /// The edges at x and y are inside, the two opposite ones outside.
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// An opaque colour written as 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex) {
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, 1};
}
inline Rgba8 toBytes(Color color) {
    return Rgba8(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
}
inline Color fromBytes(Rgba8 bytes) {
    return Color(bytes) / 255.0f;
}
/// Screen colour to light and back. The curve is a plain square, which is what shaders can afford.
inline Vec3 toLinear(Vec3 screen) {
    return screen * screen;
}
inline Vec3 toScreen(Vec3 linear) {
    return glm::sqrt(glm::max(linear, 0.0f));
}

}  // namespace platform
