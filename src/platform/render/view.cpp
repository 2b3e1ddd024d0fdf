/*
 * Turns a camera's pose and lens into a clip matrix, and uses such matrices to test boxes.
 * windowOn() projects a box to a rectangle on the screen, and a Frustum built from a matrix and a
 * rectangle then tells which boxes may show through it.
 */
#include "platform/render/view.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

namespace platform {

Frustum::Frustum(const Mat4& toClip, const Window& window) {
    // glm stores columns, so the transpose makes the matrix's rows available as vectors.
    const Mat4 rows = glm::transpose(toClip);
    const Vec4 &x = rows[0], &y = rows[1], &z = rows[2], &w = rows[3];
    // Each plane is a clip inequality such as x >= min.x * w, rearranged so that it is 0 or more
    // inside.
    planes_ = {x - window.min.x * w, window.max.x * w - x, y - window.min.y * w, window.max.y * w - y, w + z, w - z};
}

bool Frustum::touches(const Bounds& box) const {
    const Vec3 centre = box.centre(), reach = box.size() * 0.5f;
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        // Tests the box's corner that lies farthest along the plane's normal; if even that is
        // negative, the whole box is outside.
        return glm::dot(Vec3(plane), centre) + glm::dot(glm::abs(Vec3(plane)), reach) + plane.w >= 0;
    });
}

View::View(const Pose& where, float fieldOfView, float nearDistance, float farDistance, glm::ivec2 pixels)
    : pose(where), nearPlane(nearDistance), farPlane(farDistance), fieldOfView_(fieldOfView), pixels_(pixels) {
    const Mat4 lens =
        glm::perspectiveLH_NO(glm::radians(fieldOfView), float(pixels.x) / float(pixels.y), nearPlane, farPlane);
    // At 90 degrees lens[1][1] is 1, so a picture 1080 pixels high gives 540.
    pixelsPerUnit = lens[1][1] * float(pixels.y) / 2;
    toClip = lens * glm::inverse(pose.matrix());
}

View View::toHorizon() const {
    constexpr float horizon = 200;
    return {pose, fieldOfView_, nearPlane, std::max(farPlane, horizon), pixels_};
}

Window View::windowOn(const Bounds& box) const {
    // Nearer than this the near plane may already reach through the box.
    if (distanceTo(box) < 3 * nearPlane) return Window::whole();

    std::array<Vec4, 8> corners;
    for (int i = 0; i < 8; ++i) {
        corners[i] = toClip * Vec4(glm::mix(box.min, box.max, glm::bvec3(i & 1, i & 2, i & 4)), 1);
    }
    Window window;
    const auto add = [&](const Vec4& clip) { window.add({Vec2(clip) / clip.w, Vec2(clip) / clip.w}); };
    // Corners behind the near plane cannot be divided by w, so edges are cut there. Starting only
    // from corners in front adds each cut once: w going from 3 to -1 with a near plane of 1 is cut
    // halfway. A box wholly behind leaves the window empty.
    for (int i = 0; i < 8; ++i) {
        const Vec4& from = corners[i];
        if (from.w < nearPlane) continue;
        add(from);
        for (const int edge : {1, 2, 4}) {
            const Vec4& to = corners[i ^ edge];
            if (to.w < nearPlane) add(glm::mix(from, to, (from.w - nearPlane) / (from.w - to.w)));
        }
    }
    return window;
}

}  // namespace platform
