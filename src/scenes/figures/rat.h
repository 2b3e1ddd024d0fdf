#pragma once

#include "scenes/figures/figures.h"

namespace scenes {

/// Adds "RatSkin" and "RatBone" to `body`, with the clips of art/figures/rat.h; `joints` follow
/// `art::figures::ratSkeleton()`.
Figure addRat(platform::SceneObject& body);

}  // namespace scenes
