#pragma once

#include "art/furniture/joinery.h"

/// What is in a sauna.
namespace art {

/// An iron stove under a heap of stones, 1.9 square and 2 high, with a flue up to `ceiling`. Banked embers light the
/// floor in front of it a little; what it shows when it is switched on is drawn apart.
Prop saunaHeater(float ceiling);
/// Two slatted steps, 2.4 deep together, the higher at the back.
Prop saunaBenches(float width);
inline constexpr float lowerBenchHeight = 0.85f, upperBenchHeight = 1.7f;
/// Staved and hooped, with two ears, and half full of black water.
Prop woodenTub(float radius, float height);
/// Birch twigs that hang from the origin.
Prop birchWhisk();
/// Slats on the floor, running along x.
Prop duckboards(Vec2 size);

}  // namespace art
