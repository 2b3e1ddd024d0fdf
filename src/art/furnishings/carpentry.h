#pragma once

#include "art/furniture/joinery.h"

/// The trade of a farm's workshop.
namespace art {

/// Planks with tools on nails, and the pale shapes of those that are gone. The origin is on the wall behind its middle.
Prop toolBoard(float width = 4);
/// A two-man saw about the origin, flat on a wall.
Prop crosscutSaw();
/// It leans on a wall at z = -0.5.
Prop scythe();
/// 1.2 across, its top at `choppingBlockHeight`, among chips.
Prop choppingBlock();
inline constexpr float choppingBlockHeight = 0.95f;
/// A wheel in a trough frame, cranked by hand: 1.7 along x by 0.9.
Prop grindstone();
/// A coffin of new boards on two trestles, one side still to be nailed on: 3.6 along x by 1.4.
Prop unfinishedCoffin();
/// A coffin's lid that leans on a wall at z = -0.5.
Prop coffinLid(float height, Finish finish);
/// Curls of wood within `spread` of the origin.
Prop shavings(float spread);
/// A meter and porcelain fuses, with conduits that rise `rise` to the ceiling. The origin is on the wall.
Prop fuseBoard(float rise);

}  // namespace art
