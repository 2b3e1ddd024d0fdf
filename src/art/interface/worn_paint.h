#pragma once

#include "art/paint/canvas.h"
#include "art/paint/noise.h"

namespace art {

/// The interface's one manner: pale paint, rubbed and scratched, on soot that keeps it legible against a lit wall.
/// `soot` is the opacity of the ground, and `wear` goes from 0 to 1.
platform::TextureData wornPaint(const paint::Field& marks, const paint::Field& soot, std::uint32_t seed, float wear);

}  // namespace art
