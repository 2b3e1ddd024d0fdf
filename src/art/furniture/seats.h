#pragma once

#include "art/furniture/joinery.h"

/// Whoever sits looks toward +z.
namespace art {

inline constexpr float seatHeight = 0.78f;

/// A spindle-backed kitchen chair, 0.8 square.
Prop chair(Finish finish = Finish::pine);
/// A splat back and a stuffed seat, 0.8 square.
Prop diningChair(Finish finish = Finish::walnut, Color seat = rgb(0x7a3c38));
Prop rockingChair(Finish finish = Finish::walnut);
Prop stool(Finish finish = Finish::pine, float height = seatHeight);
/// A plank on trestle ends, 0.65 deep.
Prop bench(float width = 2.6f, Finish finish = Finish::pine);
/// A wing chair, 1.5 square.
Prop armchair(Color cloth = rgb(0x7a4a3c));
/// Camel-backed, 1.5 deep.
Prop sofa(Color cloth = rgb(0x5c6e50), float width = 3.4f);

}  // namespace art
