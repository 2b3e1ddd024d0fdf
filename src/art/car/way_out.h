#pragma once

#include "art/kit/prop.h"

/// What stands between the car and the driveway. Each has its origin on the floor at its middle, and faces the car
/// along +z.
namespace art::car {

inline constexpr Vec2 wayOutSize{7, 4.6f};

/// The port's curtain of steel slats. It alone has its origin at its top, from where it is rolled up.
platform::MeshRecipe shutter();
/// The drum, the rails, and the staple that the padlock hangs from.
Prop shutterFrame();
inline constexpr Vec3 stapleAt{3.05f, 1.55f, 0.16f}, shutterHandleAt{2.3f, 1.5f, 0.08f};

/// One face, in one material.
platform::MeshRecipe wholeWall();
/// The teeth that are left round the hole.
platform::MeshRecipe breachedWall();
/// A few bricks that still hold together.
platform::MeshRecipe brickLump();

}  // namespace art::car
