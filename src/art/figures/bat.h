#pragma once

#include <vector>

#include "platform/animation/clip_data.h"
#include "platform/assets/mesh_data.h"

/// The bats that roost under the loft's roof: a body the size of a fist and wings 0.8 across, larger than life so that
/// they read at a glance in the dark. A bat faces +z with its wings spread along x, its origin in its chest.
namespace art::figures {

/// The body, then each wing's arm and hand; every joint's parent comes before it.
std::vector<platform::Joint> batSkeleton();

/// Skinned to `batSkeleton()`.
platform::MeshRecipe batBody();

/// One beat of the wings, which loops: a quick downstroke and a folding upstroke.
platform::ClipRecipe batFlap();

inline constexpr int flockSize = 12;
/// The name of bat `index` of a flock, which `batsBurst` moves.
std::string batName(int index);

/// The flock bursts out of its roost along the flock's forward axis, swoops down by up to 2 and scatters: 2 s, which
/// ends as the flock is hidden, some 12 to 20 on. Its tracks move the bats named by `batName`.
platform::ClipRecipe batsBurst();

}  // namespace art::figures
