#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

struct CogwheelParts {
    using Object = platform::Ref<platform::SceneObject>;

    Object cupboard;     ///< has the clip "openToyLock"
    Object axles;        ///< where both cogwheels go, tagged "stortkugg" until the hatch opens
    Object behindHatch;  ///< on the floor of the space behind the hatch: the parent for what lies there
};

/// Stands the toy cupboard in the playhouse, and wires its hatch and its axles to the player's hands.
CogwheelParts addCogwheelHatch(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
