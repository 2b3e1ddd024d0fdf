#pragma once

#include "art/kit/prop.h"

/// The old wing's sliding door, a slab of stone in an iron frame, and the worn stone plates that move it.
namespace art::slidingDoor {

inline constexpr Vec3 leafSize{3.7f, 4.25f, 0.24f};
inline constexpr float plateThickness = 0.05f;

/// Stands on its origin, in the middle of its foot, and its face looks toward +z.
platform::MeshRecipe leaf();
/// A worn threshold stone that sinks under a foot, `size` across in x and z. Lies on its origin, its top a little
/// proud of the floor.
platform::MeshRecipe plate(Vec2 size);

}  // namespace art::slidingDoor
