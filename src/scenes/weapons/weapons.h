#pragma once

#include "platform/scene/scene.h"

namespace scenes {

struct GameParts;

/// The shotgun, the crossbow and the pepper spray: their fire buttons, the aims under his eye, the bolts, the flash and
/// the cloud, wired into the hands, the hiding places and the day's end that show and hide them.
void wireWeapons(platform::Scene& scene, const GameParts& parts);
/// Pictures of them in his hands and at work.
void addWeaponViews(platform::Scene& scene, const GameParts& parts);

}  // namespace scenes
