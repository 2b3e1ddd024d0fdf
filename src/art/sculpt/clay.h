#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/core/math.h"

/// Figures as blended distance fields: modelling, meshing, painting, skinning and posing.
namespace art::sculpt {

using platform::Bounds;
using platform::Pose;
using platform::Quat;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

/// About how far a point lies outside a surface; negative inside. It may err by half, but not by more.
using Form = std::function<float(Vec3)>;

/// The direction in which `form` grows, measured over `step`.
Vec3 outward(const Form& form, Vec3 point, float step);

/// The union of two distances, with a fillet about `blend` wide.
inline float merge(float a, float b, float blend) {
    const float overlap = std::max(blend - std::abs(a - b), 0.0f);
    return std::min(a, b) - overlap * overlap / (4 * blend + 1e-9f);
}
/// What two distances have in common, with its edge rounded.
inline float common(float a, float b, float blend) {
    return -merge(-a, -b, blend);
}
/// 0 at `from`, 1 at `to` and smooth between. Either may be the greater.
inline float ramp(float from, float to, float value) {
    const float t = glm::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
/// 1 at 0, and nearly gone at twice `width`.
inline float bell(float value, float width) {
    const float squared = value * value / (width * width);
    return squared > 9 ? 0 : std::exp(-squared);
}
/// Folds the left side onto the right, so that what is modelled once appears twice.
inline Vec3 mirrored(Vec3 point) {
    return {std::abs(point.x), point.y, point.z};
}
/// How far along the segment its nearest point lies, from 0 to 1.
template <class Point>
float shareAlong(Point point, Point from, Point to) {
    return glm::clamp(glm::dot(point - from, to - from) / (glm::dot(to - from, to - from) + 1e-12f), 0.0f, 1.0f);
}

/// Smooth noise from -1 to 1, with features about one unit across.
float noise(Vec3 point);
/// The same with two finer layers on top.
float mottle(Vec3 point);

/// A form built up and cut away lump by lump, in the order of the calls. `blend` is the width of the fillet.
class Clay {
public:
    /// Points with a radius as their fourth number, joined by tapering rods.
    using Path = std::vector<Vec4>;

    Clay& egg(Vec3 centre, Vec3 radii, float blend) { return addEgg(centre, radii, blend, false); }
    Clay& hollow(Vec3 centre, Vec3 radii, float blend) { return addEgg(centre, radii, blend, true); }
    Clay& rod(const Path& path, float blend) { return addRod(path, blend, false); }
    Clay& groove(const Path& path, float blend) { return addRod(path, blend, true); }

    float operator()(Vec3 point) const;

private:
    struct Lump {
        Vec3 centre;
        float reach;  ///< of a ball about the centre that holds the lump
        Vec3 radii;
        Path path;  ///< empty for an egg
        float blend;
        bool cuts;

        float distance(Vec3 point) const;
    };

    Clay& addEgg(Vec3 centre, Vec3 radii, float blend, bool cuts);
    Clay& addRod(const Path& path, float blend, bool cuts);

    std::vector<Lump> lumps_;
};

}  // namespace art::sculpt
