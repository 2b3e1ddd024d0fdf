#pragma once

#include "art/furniture/joinery.h"

/// The things of a nursery.
namespace art {

inline constexpr float cradleMattress = 0.85f;

/// Hooded and on rockers, 1.2 by 2.1, its head at -z. It is hollow: what is dropped in stays in.
Prop hoodedCradle();
/// Dappled, 2.2 long, looking toward +z.
Prop dappledRockingHorse();
/// It sits with its legs toward +z and its head on one side, 0.75 high.
Prop chinaDoll(Color dress);
/// A little tower, and others strewn round it.
Prop buildingBlocks();
/// A model of the farmhouse with its front off, 1.7 by 0.8 and 1.8 high. One room is lit.
Prop dollsHouse();
/// Paper fish on threads. It hangs 2.1 from the ceiling.
Prop fishMobile();

}  // namespace art
