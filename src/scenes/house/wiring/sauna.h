#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

struct SaunaParts {
    using Object = platform::Ref<platform::SceneObject>;

    Object heaterSwitch;  ///< has the clips "BastuSpakOn" and "BastuSpakOff"
    Object bar;           ///< carries bomDestroyTrigger, and has the clips "BastuBomNer" and "BastuBomUpp"
    Object steamHolder;   ///< shown and hidden by the zones on the way to the sauna, and hidden at the day's end
    Object steam;         ///< its particles are born while the heater is on
    Object aglow;         ///< the heater's stones and grate, shown while it is on
    Object inside;        ///< carries BastuTrigger
    Object knocker;       ///< on the door's leaf: the lowered bar's undoing
    Object heard;         ///< she is called to the door by the bar that shuts her in
};

/// Hangs the heater's switch and the bar outside the sauna, fills it with steam, and wires all of it to the open
/// action, the day's end and her.
SaunaParts addSauna(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
