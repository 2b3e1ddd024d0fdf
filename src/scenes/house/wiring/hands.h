#pragma once

#include "scenes/game_scene.h"

namespace scenes {

/// Puts `PickUp` on the player and `InventoryController` on the game controller, with all that they show, and sees to
/// it that no item is lost. The targets of the items fill in their own fields of `PickUp`; a weapon's or the remote
/// control's button goes into both scripts.
void wireHands(platform::Scene& scene, const GameParts& parts);

}  // namespace scenes
