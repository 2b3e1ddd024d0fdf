#pragma once

#include "art/furniture/joinery.h"

/// What a crow, and the woman who feeds it, make of a room.
namespace art {

/// A dead birch wedged upright, with nests in its forks. Its branches stay above head height.
Prop roostTree(float height);
/// Twigs woven into a bowl 0.9 across.
Prop twigNest();
/// Black feathers and white droppings within `spread` of the origin.
Prop featherLitter(float spread);
/// Spoons, bones and shards on threads, under crossed sticks that hang `drop` below the origin.
Prop trinketMobile(float drop);
/// A sack head and a coat on a cross of poles, 3.6 high, much pecked.
Prop peckedScarecrow();
/// Two rows of wire-fronted boxes, 1 deep and 2.7 high, all broken open.
Prop hutches(int columns);

}  // namespace art
