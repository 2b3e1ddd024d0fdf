#pragma once

#include "art/figures/anatomy.h"

namespace art::figures {

/// The braid, which hangs forward over her left shoulder.
Piece vormaBraid(const Build& build);

/// Adds the hair that has worked loose, as see-through ribbons in a slot of their own.
void addLooseHair(platform::MeshData& mesh, const Build& build);

}  // namespace art::figures
