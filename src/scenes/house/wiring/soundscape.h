#pragma once

#include <array>

#include "platform/scene/scene.h"
#include "scenes/house/plan/rooms.h"

namespace scenes {

/// The parts of the house that sound alike.
enum class Ambience { house, attic, cellar, tunnel, oldWing, yard };

Ambience ambienceOf(RoomId room);

struct SoundscapeParts {
    using Object = platform::Ref<platform::SceneObject>;

    /// Each carries a backgroundSound, and starts silent. Wherever the player turns up, by whatever way, a zone raises
    /// the bed of that room and lowers all the others.
    std::array<Object, 6> beds;
    Object night;
    Object music, nightmareMusic;  ///< off; each plays when it is switched on

    const Object& bed(Ambience which) const { return beds[std::size_t(which)]; }
};

SoundscapeParts buildSoundscape(platform::Scene& scene);

}  // namespace scenes
