#pragma once

#include "art/kit/prop.h"

namespace art {

/// Ropes and threads of clotted blood that hang up to 2.2 from a ceiling at the origin.
platform::MeshRecipe hangingBlood();
/// Stains on the bedclothes and the floor beside them, in the cot's coordinates.
platform::MeshRecipe bloodOnCot();

}  // namespace art
