#pragma once

#include "art/kit/prop.h"

/// An iron leg-hold trap, 0.8 across its open jaws and 1.5 over its springs, which lie along x.
namespace art::bearTrap {

/// Both jaws turn about the x axis at this point of the base.
inline constexpr Vec3 hinge{0, 0.07f, 0};
/// The pitch of a jaw that has sprung; an open one has none.
inline constexpr float shutPitch = -78;

/// The frame, the pan, the springs and a length of chain.
platform::MeshRecipe base();
/// It lies open toward +z, from its origin at the hinge. The other jaw is the same, turned by a yaw of 180.
platform::MeshRecipe jaw();

}  // namespace art::bearTrap
