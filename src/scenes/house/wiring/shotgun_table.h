#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

/// Lets the workbench in the workshop take the three parts of the shotgun and give back the whole gun. Needs the
/// hands wired.
void addShotgunTable(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
