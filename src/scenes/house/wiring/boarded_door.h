#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

/// Nails two planks across the old hall's boarded door, and sets down what keeps its state. Hands back the object that
/// carries haveObjects.
platform::SceneObject& addBoardedDoor(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
