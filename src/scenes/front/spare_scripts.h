#pragma once

#include "platform/scene/scene.h"

/// Scripts that have no place in play. They are wired, under an object that stays off.
namespace scenes::front {

/// A second menu of texture buttons, the recording aids and the inert components. `sounds` carries both click players.
void addSpareMenuScripts(platform::Scene& scene, platform::SceneObject& sounds);

/// The book counter and its sliding sign, the key counter and the floor zones.
void addSpareSigns(platform::Scene& scene, platform::SceneObject& gameController);

/// The mesh mergers, and a second look ray, footstep player and sensitivity holder for the player's `body`.
void addSpareHouseScripts(platform::Scene& scene, platform::SceneObject& body);

}  // namespace scenes::front
