#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

/// Sets the lumber loft's fan spinning, with the cable that feeds it, and hands both to the player's hands. What lies
/// in its box is out of reach until the cable is cut.
void addFan(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
