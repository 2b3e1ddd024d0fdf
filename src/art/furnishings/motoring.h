#pragma once

#include "art/furniture/lamps.h"

/// What a garage collects.
namespace art {

/// On its side: 1.2 across and 0.36 high.
Prop tyre();
Prop tyreStack(int count);
/// 1.1 across, its top at `oilDrumHeight`.
Prop oilDrum(Color paint);
inline constexpr float oilDrumHeight = 1.5f;
Prop jerrycan(Color paint);
/// A fluorescent tube along z in a trough, on chains from the origin on the ceiling.
Prop stripLight(Glow light, float drop = 1);
/// It stands along x: 2.9 long.
Prop bicycle();
/// Loops of hose on a peg at the origin on a wall.
Prop hoseCoil();

}  // namespace art
