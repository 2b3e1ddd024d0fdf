#pragma once

#include "art/sculpt/clay.h"
#include "platform/assets/mesh_data.h"

namespace art::sculpt {

/// The surface of `form` inside `bounds`, as one part with about one vertex to each `cell`. Only positions are set.
platform::MeshData meshSurface(const Form& form, const Bounds& bounds, float cell);

/// Gives each vertex the mean facing of its triangles.
void smoothNormals(platform::MeshData& mesh);

}  // namespace art::sculpt
