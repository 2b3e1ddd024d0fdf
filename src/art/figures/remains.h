#pragma once

#include "platform/assets/mesh_data.h"

namespace art::figures {

/// A human skull with its jaw, yellowed and stained by years of dripping water. Its origin is in the middle of the
/// cranium and it looks along +z; true to life, 0.23 across, 0.36 long and `skullHeight` from the crown to the chin.
/// It collides as a ball of `skullRadius`.
platform::MeshRecipe skull();
inline constexpr float skullHeight = 0.38f, skullRadius = 0.17f;
/// Lies level on the water round the skull as it floats: a dark wet band where the water meets the bone, and a ripple
/// beyond it. Its origin is at the skull's middle.
platform::MeshRecipe skullWaterline();

}  // namespace art::figures
