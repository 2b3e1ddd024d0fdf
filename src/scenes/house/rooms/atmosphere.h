#pragma once

#include "scenes/house/building/room.h"

namespace scenes {

/// Webs in the four top corners of a rectangular room.
void hangWebs(Room& room);
/// The dust in the beam of the window whose middle is at `along` and `height`, and the cold glow that spreads from it.
void letMoonIn(Room& room, Wall wall, float along, float height = 3.1f);

}  // namespace scenes
