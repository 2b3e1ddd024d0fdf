#pragma once

#include "baking/light/light_field.h"
#include "baking/workers.h"

namespace baking {

/// The light at the corners of faces that are too small for texels. Corners that lie together and are shaded alike get
/// the same light, and one that is buried in something else gets that of the corners around it.
std::vector<Corners> lightCorners(std::span<const Face> faces, const LightField& field, const Quality& quality,
                                  Workers& workers);

}  // namespace baking
