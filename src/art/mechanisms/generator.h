#pragma once

#include "art/kit/prop.h"
#include "platform/animation/clip_data.h"

/// The workshop's petrol generator: an engine and a red tank in a tube frame, standing on four rubber feet.
namespace art::generator {

inline constexpr Vec3 size{1.3f, 0.85f, 0.7f};

/// Stands on its origin, its long side along x and the starter cord toward +z.
platform::MeshRecipe body();

/// It rocks on its feet while it runs. Loops, 0.5 s.
platform::ClipRecipe shudders();

}  // namespace art::generator
