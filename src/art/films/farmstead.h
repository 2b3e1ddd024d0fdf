#pragma once

#include "art/kit/prop.h"

/// The farm as it looks from the lane. The house's front wall stands on z = 0 and faces +z, with the door at x = 0.
namespace art::films {

/// On the porch, just outside the open door.
inline constexpr Vec3 doorstep{0, 0.9f, 1.3f};
/// The small grave under the ash.
inline constexpr Vec3 graveSide{-7, 0, 19};

/// 34 wide, with its porch and the light that falls out of the door.
Prop farmhouse();
/// Slanting poles between pairs of stakes, from the origin toward +x.
Prop poleFence(float length);
/// Two stone posts about the origin, 6 apart, and a gate that hangs open toward +z.
Prop farmGate();
/// The ground, with the lane down the middle of it.
Prop pasture();

}  // namespace art::films
