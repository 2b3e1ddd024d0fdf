#pragma once

#include "art/furniture/joinery.h"

/// What gathers in attics, cellars and sheds.
namespace art {

/// A domed, iron-bound chest: 1.9 by 1.05, 1.15 high.
Prop trunk(Finish finish = Finish::red);
/// It stands with its handle up: 1.2 by 0.36, 0.8 high.
Prop suitcase(Color leather = Color(1));
/// Slatted and braced. An open one has no lid, and a floor at 0.08.
Prop crate(Vec3 size = {1.3f, 1, 1}, bool open = false);
Prop carton(Vec3 size = {1, 0.7f, 0.8f}, bool open = false);
/// 1.1 across, 1.5 high.
Prop barrel();
/// Slumped and tied, 1.15 high.
Prop sack();
/// Zinc, 0.5 high; no solid.
Prop bucket();
/// Its feet are at the origin, and its top leans on a wall at z = -`lean`.
Prop ladder(float height = 4.5f, float lean = 1);
/// Boards that lean on a wall at z = -0.5, over about 0.3 of x each.
Prop leaningPlanks(int count = 4, float height = 3.2f);

enum class Sheeted { armchair, sofa, table, wardrobe };
/// Furniture under a dust sheet.
Prop dustSheeted(Sheeted kind);

}  // namespace art
