#pragma once

#include "platform/scene/scene.h"

namespace scenes {

/// The farm from outside at first light, and the two endings that follow the escape by the door.
void buildEndScene(platform::Scene& scene);

}  // namespace scenes
