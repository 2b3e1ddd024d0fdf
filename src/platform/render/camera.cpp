/*
 * Converts between world points, viewport and screen pixels, and registers enabled cameras with
 * Graphics. Both directions share `halfView`, so they agree on any screen shape.
 */
#include "platform/render/camera.h"

#include "platform/application.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"

namespace platform {

Vec3 Camera::worldToViewport(Vec3 point) const {
    const Vec3 local = glm::inverse(self().rotation()) * (point - self().position());
    // A point level with the camera has no projection, and dividing by its depth would fail.
    if (local.z == 0) return Vec3(0);
    // On a square screen at 60 degrees half the view is 0.577, so a point 1.155 up and 2 ahead
    // lands at y = 1, the top edge.
    return {0.5f + 0.5f * Vec2(local) / (halfView() * local.z), local.z};
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    return worldToViewport(point) * Vec3(Vec2(app().input().screenSize()), 1);
}

ScreenRay Camera::screenRay(Vec2 pixel) const {
    // Its z is 1, so scaling by `nearPlane` before normalizing puts the origin on the near plane.
    const Vec3 ahead((2.0f * pixel / Vec2(app().input().screenSize()) - 1.0f) * halfView(), 1);
    return {self().pose().apply(ahead * nearPlane), self().rotation() * glm::normalize(ahead)};
}

float Camera::fieldOfViewOn(glm::ivec2 screen) const {
    const float aspect = float(screen.x) / float(std::max(screen.y, 1));
    if (aspect >= narrowestAspect) return fieldOfView;
    // Height grows as the screen narrows: 60 degrees with a narrowest aspect of 1 becomes about 98
    // at an aspect of 0.5.
    const float halfHeight = std::tan(glm::radians(fieldOfView) / 2) * narrowestAspect / aspect;
    return glm::degrees(2 * std::atan(halfHeight));
}

Vec2 Camera::halfView() const {
    const glm::ivec2 screen = app().input().screenSize();
    return std::tan(glm::radians(fieldOfViewOn(screen)) / 2) * Vec2(float(screen.x) / float(screen.y), 1);
}

void Camera::onEnable() {
    app().graphics().cameras_.push_back(this);
}

void Camera::onDisable() {
    std::erase(app().graphics().cameras_, this);
}

}  // namespace platform
