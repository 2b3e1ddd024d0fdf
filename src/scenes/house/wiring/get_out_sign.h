#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

/// The thought that comes to him the first time that he steps out of the box room, and the zone that brings it on.
void addGetOutSign(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
