#pragma once

#include "art/kit/prop.h"

namespace art {

/// A sheet of water, centred on the origin.
platform::MeshRecipe drainWater(Vec2 size);
/// What pours from a drainMouth, placed as that is, into water that lies `drop` lower.
platform::MeshRecipe pipeStream(float drop);

}  // namespace art
