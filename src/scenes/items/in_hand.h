#pragma once

#include "player/items/pick_up.h"

namespace scenes {

/// The item as it is held, switched off, under a `hand` that lies at the eye. Its child "Model" is in the coordinates
/// of art/items.
platform::SceneObject& addHeldItem(platform::SceneObject& hand, player::Item item);
/// Makes them all, and enters them and the weapons' parts in `hands`.
void addHeldItems(platform::SceneObject& hand, player::PickUp& hands);

}  // namespace scenes
