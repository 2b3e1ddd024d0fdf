#pragma once

#include <span>

#include "platform/assets/mesh_data.h"

namespace art::sculpt {

/// Cuts meshes of one part each into nearly flat charts and packs those into one texture of `size` pixels. Vertices on
/// the cuts are doubled, and all get their uv. Each mesh's share of pixels to the unit goes by its entry in `detail`.
void unwrap(std::span<platform::MeshData> meshes, std::span<const float> detail, glm::ivec2 size);

/// Spreads the colours of opaque pixels into the clear ones, so that filtering shows no seams. All end up opaque.
void bleed(platform::TextureData& texture);

}  // namespace art::sculpt
