#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

struct CrowParts {
    using Object = platform::Ref<platform::SceneObject>;

    Object crow;      ///< carries CrowControl; the living bird's objects are all under it
    Object guard;     ///< tagged "playersteal", over the guarded item; off while the crow is out eating
    Object bowl;      ///< tagged "birdseedplate" while it can be filled
    Object cageDoor;  ///< tagged "burdoor" while it is shut
    Object perched;   ///< the crow in its cage, tagged "crowbur"
    Object eating;    ///< the crow at its bowl, tagged "croweat"
};

/// Sets the crow's cage on its stand in the crow room, with the bird in it and its bowl across the room, and wires the
/// bird to the player's hands, his open action and the shotgun.
CrowParts addCrow(platform::Scene& scene, GameParts& parts);

}  // namespace scenes
