#pragma once

#include "platform/scene/scene_object.h"

namespace platform {

struct ScreenRay {
    Vec3 origin;     ///< on the near plane
    Vec3 direction;  ///< of length 1
};

/// Looks along its object's forward axis. Of the active, enabled cameras the one with the highest priority draws.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< from the bottom of the screen to the top
    float nearPlane = 0.1f;
    float farPlane = 35;        ///< things fade into the dark before they reach it
    int priority = 0;           ///< between equals the one on the newest object draws
    bool projectsOnly = false;  ///< never draws, and is there to ask where points lie in its view
    /// A screen narrower than this, width over height, shows as much from side to side as one of this shape, and more
    /// from top to bottom; 0 lets the sides be cut.
    float narrowestAspect = 0;

    /// From the bottom of a screen of this size to the top.
    float fieldOfViewOn(glm::ivec2 screen) const;

    /// x and y run from 0 to 1 across the view, from the bottom left; z is the distance ahead, negative behind.
    Vec3 worldToViewport(Vec3 point) const;
    /// The same with x and y in screen pixels.
    Vec3 worldToScreen(Vec3 point) const;
    /// `pixel` counts from the bottom left of the screen.
    ScreenRay screenRay(Vec2 pixel) const;

private:
    void onEnable() override;
    void onDisable() override;
    /// Half the view's width and height, one unit ahead.
    Vec2 halfView() const;
};

}  // namespace platform
