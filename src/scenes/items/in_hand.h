#pragma once

#include "player/items/pick_up.h"

namespace scenes {

/// Makes the held form of every item under `hand`, switched off, and enters them and the weapons' parts in `hands`.
/// Each has the item's "Model" as a child, in the coordinates of art/items: what is added under that goes with it.
void addHeldItems(platform::SceneObject& hand, player::PickUp& hands);

}  // namespace scenes
