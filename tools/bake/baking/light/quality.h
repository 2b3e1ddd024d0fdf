#pragma once

namespace baking {

/// How much work goes into the light of a cell.
struct Quality {
    float texelsPerUnit;
    int texelBudget;      ///< a cell that would need more gets coarser texels
    int spotsPerTexel;    ///< at most four
    int shadowRays;       ///< toward a lamp from within its penumbra
    int texelRays;        ///< for bounced light, before smoothing
    int vertexRays;       ///< the same for vertices and probes, which are not smoothed
    int smoothingPasses;  ///< over the bounced light
    float patchSize;      ///< of the patches on which bounced light is remembered, in units
};

inline constexpr Quality draftQuality{5, 90'000, 2, 12, 20, 32, 7, 1.0f};
inline constexpr Quality fullQuality{8, 220'000, 4, 48, 160, 256, 4, 0.5f};

}  // namespace baking
