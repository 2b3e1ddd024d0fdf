#pragma once

#include "platform/scene/scene.h"

/// Scripts that have no place in play. They are wired, under an object that stays off.
namespace scenes::front {

/// A second menu of texture buttons, the recording aids and the inert components. `sounds` carries both click players.
void addSpareMenuScripts(platform::Scene& scene, platform::SceneObject& sounds);

/// The sliding signs, the counters and the floor zones.
void addSpareSigns(platform::Scene& scene, platform::SceneObject& gameController);

}  // namespace scenes::front
