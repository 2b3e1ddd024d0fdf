#pragma once

#include "art/furniture/joinery.h"

/// A coffin to hide in. It lies along x on a low bier, 3.7 by 1.5, and one climbs in from +z.
namespace art {

/// The lid turns about an x axis through this point.
inline constexpr Vec3 coffinHinge{0, 1.46f, -0.76f};
/// The eye of whoever lies inside, behind the slit where a board of the front has split.
inline constexpr Vec3 coffinEye{-0.15f, 1.18f, 0.1f};

/// The bier and the open box.
Prop coffinBox(Finish finish);
/// Shut, with its origin at `coffinHinge`.
Prop hingedCoffinLid(Finish finish);

}  // namespace art
