#pragma once

#include <array>

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;
struct NoiseParts;
struct PlayerParts;

/// Where a rat lives, and how it roams there.
struct RatHome {
    int number;  ///< 1 or 2: its name, its tag, which the shotgun knows, and its own squeak
    platform::Pose floor;
    float wanderRadius, waitingTimer;
};

/// A rat under `group`, standing on its home's floor: its agent, its figure and clips, its squeaks, and the teeth,
/// whose bite is not yet wired to anyone.
platform::SceneObject& buildRat(platform::SceneObject& group, const RatHome& home);

/// What a bite does to him, and whom it calls.
void wireRatBite(platform::SceneObject& rat, const PlayerParts& player, const NoiseParts& noises,
                 platform::SceneObject& gameController);

struct RatParts {
    platform::Ref<platform::SceneObject> group;  ///< "Rats", off until a nightmare's first morning
    std::array<platform::Ref<platform::SceneObject>, 2> rats;
};

/// Two rats in the cellar, one in the store and one in the workshop, handed to the first morning and to the shotgun.
RatParts addRats(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
