#pragma once

#include "platform/assets/mesh_data.h"
#include "platform/assets/texture_data.h"

namespace art::figures {

/// Her whole body with the laundry bat, skinned to `vormaBuild().skeleton()`. She stands about 3.1 tall in her clips.
platform::MeshRecipe vormaBody();

/// The body's texture.
platform::TextureRecipe vormaPaint();

/// Both eyes, in the coordinates of the head joint. They have one material, white and faintly glowing.
platform::MeshRecipe vormaEyes();

}  // namespace art::figures
