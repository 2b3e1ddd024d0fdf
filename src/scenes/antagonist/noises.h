#pragma once

#include "antagonist/noise.h"

namespace scenes {

/// What every noise maker in the house is wired to.
struct NoiseParts {
    platform::Ref<platform::SceneObject> vorma;
    /// For each `spawnObject`. A copy stays until she has been there.
    platform::ObjectTemplate marker;
    /// For a shot, a bite or a crow's attack: a copy gives away a player who is within a few steps of it, and is gone
    /// after five seconds.
    platform::ObjectTemplate source;
};

NoiseParts buildNoises(platform::Scene& scene, platform::SceneObject& vorma);

/// Makes `object` a silent zone of that size, about its origin, which calls her there when the player enters it or
/// when it comes on around him.
antagonist::VormaHear& addNoiseZone(platform::SceneObject& object, const NoiseParts& noises, platform::Vec3 size);

}  // namespace scenes
