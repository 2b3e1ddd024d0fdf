#pragma once

#include <functional>
#include <span>

#include "platform/assets/mesh_data.h"

namespace art::sculpt {

/// Cuts meshes of one part each into nearly flat charts and packs those into one texture of `size` pixels. Vertices on
/// the cuts are doubled, and all get their uv. Each mesh's share of pixels to the unit goes by its entry in `detail`.
void unwrap(std::span<platform::MeshData> meshes, std::span<const float> detail, glm::ivec2 size);

/// Is given a pixel, the shares of the three corners there, and whether the pixel's centre is inside the triangle.
using PixelVisitor = std::function<void(int x, int y, platform::Vec3 shares, bool isInside)>;

/// Visits every pixel that a triangle touches. Its corners are in pixels, and not negative.
void rasterise(const std::array<platform::Vec2, 3>& corners, const PixelVisitor& visit);

/// Spreads the colours of opaque pixels into the clear ones, so that filtering shows no seams. All end up opaque.
void bleed(platform::TextureData& texture);

}  // namespace art::sculpt
