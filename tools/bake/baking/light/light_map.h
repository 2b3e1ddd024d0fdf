#pragma once

#include "baking/light/charts.h"
#include "baking/light/light_field.h"
#include "baking/workers.h"

namespace baking {

/// Light as a texel or a vertex stores it. What is too bright keeps its hue.
platform::Rgba8 encodeLight(Vec3 light);

/// A light map of the atlas's size, with nothing in it but white.
platform::TextureData blankLightMap(const Atlas& atlas);

/// Lights every chart of the atlas.
platform::TextureData paintLightMap(const Atlas& atlas, std::span<const Face> faces, const LightField& field,
                                    const Quality& quality, Workers& workers);

}  // namespace baking
