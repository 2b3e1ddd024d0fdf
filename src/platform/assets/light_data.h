#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

/// Baked light. "Light" is the linear factor by which a surface's colour is multiplied: 1 shows it as painted.
namespace platform {

/// A light map's texel holds sqrt(light / brightestLight); a VertexLight's factor multiplies that stored value.
inline constexpr float brightestLight = 4;

/// A lamp for the bake: a small glowing ball. A wall that faces it from d units away gets color / d² of light, a
/// little less when close. A bare bulb is about 10 to 20 strong, a candle 2.
struct BakedLight {
    Vec3 position{0};
    Vec3 color{1};        ///< linear
    float radius = 0.1f;  ///< softens the shadows; geometry within it, the lamp's own bulb or flame, casts none
    Vec3 direction = axis::down;
    float coneDegrees = 360;  ///< the full angle; its edge is soft
};

/// The open air over a cell.
struct Sky {
    Vec3 color{0};  ///< the light on ground that sees the whole sky
    Vec3 moonColor{0};
    Vec3 towardMoon = axis::up;
};

/// The light on surfaces that face +x, -x, +y, -y, +z and -z.
using AmbientCube = std::array<Vec3, 6>;

/// The light for things that move, on a regular grid over one cell. Probes inside walls or furniture have been
/// filled from their neighbours, so any of them can be blended.
struct ProbeGrid {
    static constexpr std::string_view kind = "probes";

    Bounds extent;  ///< the first and last probes sit on its corners
    glm::ivec3 counts{0};
    std::vector<AmbientCube> probes;  ///< x varies fastest, then y, then z

    /// Blended from the eight nearest; outside the extent, from the nearest edge.
    AmbientCube sample(Vec3 point) const {
        AmbientCube sum{};
        if (probes.empty()) return sum;
        const Vec3 share = glm::clamp((point - extent.min) / glm::max(extent.size(), 1e-4f), 0.0f, 1.0f);
        const Vec3 place = share * Vec3(counts - 1);
        const glm::ivec3 low(place);
        for (int corner = 0; corner < 8; ++corner) {
            const glm::ivec3 step{corner & 1, corner >> 1 & 1, corner >> 2};
            const glm::ivec3 at = glm::min(low + step, counts - 1);
            const Vec3 weights = 1.0f - glm::abs(place - Vec3(low + step));
            const AmbientCube& probe = probes[at.x + counts.x * (at.y + counts.y * at.z)];
            for (int face = 0; face < 6; ++face) sum[face] += probe[face] * (weights.x * weights.y * weights.z);
        }
        return sum;
    }

    void transfer(auto& archive) { archive(extent, counts, probes); }
};

}  // namespace platform
