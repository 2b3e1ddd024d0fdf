#pragma once

#include "art/furniture/joinery.h"

/// Cooking and curing, and what stands by the back door.
namespace art {

/// A wood-fired range under a limewashed hood, burning: 4 by 1.6. The origin is at the foot of the wall.
Prop cookingRange(float ceiling);
/// A basin of foul water under a tap, to stand on a counter.
Prop washingUpBasin();
/// Pans and ladles on a rail 2.4 long. The origin is on the wall.
Prop utensilRail();
/// These three hang from the origin.
Prop herbBunch(float drop);
Prop curedHam(float drop);
Prop flypaper();
/// A stump with a cleaver in it: 1.1 across.
Prop butchersBlock();
/// What is left of a plate that was thrown.
Prop brokenChina();
Prop milkChurn();
/// Rings of crispbread on a pole along x, hung from the ceiling at the origin.
Prop breadPole(float length);
/// A pair that leans on a wall at z = -0.4.
Prop woodenSkis();

}  // namespace art
