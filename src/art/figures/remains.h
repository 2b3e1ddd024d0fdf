#pragma once

#include "platform/assets/mesh_data.h"

namespace art::figures {

/// A human skull without its jaw, stained by years of dripping water. Its origin is in the middle of the cranium and it
/// looks along +z; 0.26 across and 0.36 long. It collides as a ball of `skullRadius`.
platform::MeshRecipe skull();
inline constexpr float skullRadius = 0.15f;

}  // namespace art::figures
