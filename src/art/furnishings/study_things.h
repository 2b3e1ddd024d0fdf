#pragma once

#include "art/furniture/lamps.h"

/// What the master of the house left in his study.
namespace art {

/// Brass under a green glass shade, 0.85 high.
Prop readingLamp();
Prop typewriter();
/// On a stand, 2 high.
Prop floorGlobe();
/// Cuttings and photographs pinned to the wall over `size`, and joined by red thread.
Prop pinnedCuttings(Vec2 size);
/// Flat on the floor, its head toward +z: 3.6 by 4.4.
Prop bearskin();

}  // namespace art
