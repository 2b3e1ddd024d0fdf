#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

/// Fits the lock beside the steel door, and shows it to the shotgun. Needs the weapons wired.
void addSlidePlate(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
