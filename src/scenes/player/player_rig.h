#pragma once

#include "scenes/hud/hud.h"

namespace scenes {

/// The player's body and what goes about with him. All of the body is on layers::player.
struct PlayerParts {
    using Object = platform::Ref<platform::SceneObject>;

    /// "Player": the mover, the controller, pushing, the catch floor's script, playerCaught and a sound source.
    Object body;
    Object head;  ///< "CameraShakeAnim", which the look tilts and crouching lowers
    /// "Main Camera": the look, the footsteps and their source, and one ClipAnimation for the head-bobs and every other
    /// clip of the eyes. So it is also the head-bob holder.
    Object camera;
    Object useRay, seeRay;  ///< at the eye, looking where it looks
    Object hand;            ///< at the eye too, and turning a little after it: the parent of what he holds
    Object soundBank;       ///< "SoundEffects", a root object that rides with the listener
    Object sensitivity;     ///< carries saveSensitivityData
};

/// The pose of the body when he stands on that spot of floor.
platform::Pose standingOn(const platform::Pose& floor);

/// Standing on `floor`, switched on and wired to the HUD. What he needs of the world is left to the caller: the
/// controller's `vorma`, and the reset point and beds of playerResetFloor.
PlayerParts buildPlayer(platform::Scene& scene, const HudParts& hud, const platform::Pose& floor);

}  // namespace scenes
