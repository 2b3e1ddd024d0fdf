#pragma once

#include "art/furniture/joinery.h"

/// What water and years leave underground. None has solids.
namespace art {

/// Standing water with a ragged shore.
Prop puddle(Vec2 size);
/// Roots that have come through a ceiling within `spread` of the origin.
Prop hangingRoots(float spread, float length);
/// Roots that creep down a wall from the origin.
Prop wallRoots(float width, float length);
/// A chain that hangs from the origin and ends in a hook.
Prop hangingChain(float length);
/// A barred pipe mouth at the origin on a wall, and the slime that it has run down `fall`.
Prop drainMouth(float fall);
/// Ribs and long bones within `spread` of the origin.
Prop scatteredBones(float spread);
/// Pale toadstools that give off a faint green light.
Prop foxfire(float spread = 0.5f);
/// Dead reeds, up to `height`.
Prop reeds(float spread, float height = 1.8f);
/// A round grating in a ceiling at the origin, through which the night shows, and the beam that falls `fall` from it.
Prop skyGrate(float fall);

}  // namespace art
