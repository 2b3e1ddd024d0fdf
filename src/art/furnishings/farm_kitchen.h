#pragma once

#include "art/furniture/joinery.h"

/// Cooking, curing and washing.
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
Prop milkChurn();
/// Rings of crispbread on a pole along x, hung from the ceiling at the origin.
Prop breadPole(float length);
/// Cast iron, with a sheet half through its rollers: 1.9 by 1.
Prop laundryMangle();
/// Stained sheets on a cord that sags along x from the origin's height.
Prop sheetsOnLine(float length);
/// A pair that leans on a wall at z = -0.4.
Prop woodenSkis();

}  // namespace art
