#pragma once

#include "antagonist/vorma.h"
#include "scenes/player/player_rig.h"

namespace scenes {

/// Vorma, from her root down:
///
///     root: the brain, the agent, and the close trigger, which meets only the player
///       body: off while a ragdoll or a statue stands in for her
///         skin
///         bones: all that must be gone in practice, namely her clips, her eyes, her sounds and her body's collider
struct VormaParts {
    using Object = platform::Ref<platform::SceneObject>;

    Object root;  ///< "VormaParent"
    Object body, skin, bones;
    Object eye;          ///< "VormaEyes"
    Object blindSensor;  ///< an off zone about her, for the script that ends her blindness early
    Object teddyMusic, huntMusic;
    platform::Ref<antagonist::EnemyAIVorma> brain;  ///< disabled until the morning
};

/// Standing on `floor`.
VormaParts buildVorma(platform::Scene& scene, const platform::Pose& floor);

/// Shows her the player, and him her. Hiding places, traps and ragdolls fill in their own fields of her brain.
void wireVorma(const VormaParts& vorma, const PlayerParts& player, const HudParts& hud,
               platform::SceneObject& gameController);

}  // namespace scenes
