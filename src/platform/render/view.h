#pragma once

#include <array>

#include "platform/core/math.h"

namespace platform {

/// A part of the screen, which as a whole runs from -1 to 1 each way. Empty until something is added.
struct Window {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};

    static Window whole() { return {Vec2(-1), Vec2(1)}; }

    bool empty() const { return min.x >= max.x || min.y >= max.y; }
    bool covers(const Window& other) const {
        return min.x <= other.min.x && min.y <= other.min.y && max.x >= other.max.x && max.y >= other.max.y;
    }
    Window within(const Window& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    void add(const Window& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
};

/// What a camera sees through a window.
class Frustum {
public:
    /// `toClip` takes points from the space in which boxes will be given.
    Frustum(const Mat4& toClip, const Window& window);

    /// May say yes to a box that just misses a corner.
    bool touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_;
};

/// A camera as it stands in one frame.
struct View {
    View(const Pose& where, float fieldOfView, float nearDistance, float farDistance, glm::ivec2 pixels);

    Pose pose;
    float nearPlane, farPlane;
    float pixelsPerUnit;  ///< of something one unit ahead
    Mat4 toClip;

    /// The same view, reaching so far that it cuts nothing off.
    View toHorizon() const;
    Vec3 eye() const { return pose.position; }
    float distanceTo(const Bounds& box) const { return glm::distance(eye(), glm::clamp(eye(), box.min, box.max)); }
    /// The part of the screen that `box` covers; it may reach past the edges.
    Window windowOn(const Bounds& box) const;

private:
    float fieldOfView_;
    glm::ivec2 pixels_;
};

}  // namespace platform
