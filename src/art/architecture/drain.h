#pragma once

#include "art/kit/prop.h"

namespace art {

/// A sheet of water, centred on the origin.
platform::MeshRecipe drainWater(Vec2 size);
/// The mouth of an iron pipe that juts from a wall.
Prop drainPipe();
/// What pours from that pipe, placed as the pipe is, into water that lies `drop` lower.
platform::MeshRecipe pipeStream(float drop);

}  // namespace art
