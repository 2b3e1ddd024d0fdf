#pragma once

#include "antagonist/merovel/merovel.h"
#include "platform/scene/scene.h"

namespace scenes {

/// Merovel, the second woman, from her root down:
///
///     root "Merovel", tagged "Maniac": the brain, the agent, her footsteps, and a sensor that only the zones that
///     send her away meet. She has no solid body, so that she never stands in his way.
///       body
///         skin, bones (her clips and their sounds)
///       the eye and door rays, the breath and the cry
struct MerovelParts {
    using Object = platform::Ref<platform::SceneObject>;

    Object root;
    Object body, skin, bones, head;
    Object breath, scream;
    platform::Ref<antagonist::AIfollow> brain;
};

/// Standing on `floor`, and off: her brain finds the player as it starts, so a zone that he walks into brings her in.
MerovelParts buildMerovel(platform::Scene& scene, const platform::Pose& floor);

}  // namespace scenes
