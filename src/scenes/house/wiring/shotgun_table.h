#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

/// Where the whole gun and its shells show once the third part is laid: switched off until then, and the parents of
/// what the layouts lay there.
struct ShotgunTableParts {
    platform::Ref<platform::SceneObject> gun, shells;
};

/// Lets the workbench in the workshop take the three parts of the shotgun and give back the whole gun. Needs the
/// hands wired.
ShotgunTableParts addShotgunTable(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
