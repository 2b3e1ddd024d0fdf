#pragma once

#include "art/kit/prop.h"

/// The one window that opens. Its sill is centred on the origin, and the room lies toward +z.
namespace art {

/// The lining of an opening of `size`, and the upper sash, which is fixed.
platform::MeshRecipe sashWindowFrame(Vec2 size);
/// The lower sash, which slides up in front of the other.
platform::MeshRecipe lowerSash(Vec2 size);

}  // namespace art
