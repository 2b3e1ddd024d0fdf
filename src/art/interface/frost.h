#pragma once

#include "platform/assets/texture_data.h"

namespace art {

/// Rime over the whole view: feathers of ice that grow in from every edge, thick in the corners and thinning toward a
/// clear middle.
platform::TextureRecipe frostOverlay();

}  // namespace art
