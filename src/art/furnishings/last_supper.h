#pragma once

#include "art/furniture/joinery.h"

/// A dinner that was laid years ago, for guests whom she made herself.
namespace art {

/// Someone under a sheet, roped to a dining chair. The head hangs to one side by `slump` degrees.
Prop shroudedGuest(float slump);
/// The ribs of a roast on a dish, 1.3 long.
Prop pickedRoast();
/// A ledge of plates that lean on the wall, with gaps among them. The origin is on the wall.
Prop plateRail(float width);
/// An open serving table with a back board: 3.4 by 1, the top at 1.5.
Prop servingTable();

}  // namespace art
