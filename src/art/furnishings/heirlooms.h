#pragma once

#include "art/furniture/joinery.h"

/// What was left in the old wing when the lake came in.
namespace art {

/// A limewashed open hearth under a hood that rises to `ceiling`, with a cauldron over cold ash: 3.6 by 1.5.
Prop openHearth(float ceiling);
/// 2 along x by 0.9.
Prop spinningWheel();
/// A clinker-built rowing boat along z, 6 by 2, keel down and stove in.
Prop wreckedBoat();
/// A net with cork floats that sags from the x axis, just clear of a wall behind it.
Prop fishingNet(Vec2 size);
/// A four-poster, its head at -z, in rotten veils; something long lies under the sheet. 3 by 4.2.
Prop bridalBed();
/// A stone chest along x, 3.8 by 1.6, its lid pushed askew. The lid's top is at `tombHeight`, and bare toward +x.
Prop stoneTomb();
inline constexpr float tombHeight = 1.4f;
/// A slab of stone on two blocks, 0.9 deep, its top at `ledgeHeight`.
Prop stoneLedge(float width);
inline constexpr float ledgeHeight = 1.3f;
/// A grave marker of boards under a little roof. It leans on a wall at z = -0.5.
Prop graveCross(float height);
/// An iron ring of candles on chains from the origin, one chain broken. They burn with `color`, a linear light.
Prop candleCrown(float drop, Vec3 color);
/// Stumps of all heights run together within `spread` of the origin, burning with `color`, a linear light.
Prop candleCluster(float spread, Vec3 color);
/// A strip of sodden lace that hangs from the x axis.
Prop tatteredVeil(Vec2 size);

}  // namespace art
