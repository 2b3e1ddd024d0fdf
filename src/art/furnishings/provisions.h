#pragma once

#include "art/furniture/joinery.h"

/// What a farm lays down for the winter.
namespace art {

/// A slatted bin of potatoes that have put out long pale shoots: 1.5 deep.
Prop potatoBin(float width = 3);
/// A cask on its side in a cradle, its tap toward +z: 1.5 by 1.9.
Prop tappedCask();
/// Salt-glazed, with a stone on its lid: 0.9 high.
Prop crock();
/// A pole along x, `drop` under its origin on the ceiling, hung with hams, sausages and bare hooks 1.3 further down.
Prop meatRail(float length, float drop = 0.7f);
/// A low heap that spills over `size` in x and z. It has no solid.
Prop coalHeap(Vec3 size);
/// It leans on a wall at z = -0.5.
Prop shovel();

}  // namespace art
