#pragma once

#include "platform/render/camera.h"

namespace scenes::front {

/// What is seen behind the menu: she waits across a table, with a candle and a trap set for her guest.
struct MenuSet {
    platform::Ref<platform::Camera> camera;
    platform::Ref<platform::SceneObject> openTrap, shutTrap;  ///< on one spot; the shut one is off
};

MenuSet buildMenuSet(platform::Scene& scene);

}  // namespace scenes::front
