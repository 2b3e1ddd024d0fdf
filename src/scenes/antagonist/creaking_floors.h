#pragma once

#include "scenes/antagonist/noises.h"

namespace scenes {

/// Two sets of loose boards, of which the difficulty switches on one or none.
struct CreakingFloors {
    platform::Ref<platform::SceneObject> ordinary;  ///< "KnarrandeGolv", on
    platform::Ref<platform::SceneObject> extreme;   ///< "KnarrandeGolvExtreme", off: the same and as many again
};

/// Each stands proud of the floor, and leaves room to step round it.
CreakingFloors buildCreakingFloors(platform::Scene& scene, const NoiseParts& noises);

}  // namespace scenes
