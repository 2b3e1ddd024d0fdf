#pragma once

#include "platform/assets/mesh_data.h"

namespace art::figures {

/// A glowing eye, struck through, that hangs over Vorma while she is blind. It reads from the front and from behind.
platform::MeshRecipe blindMark();

}  // namespace art::figures
