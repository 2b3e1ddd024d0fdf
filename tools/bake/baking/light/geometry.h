#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/assets/mesh_data.h"

namespace baking {

using platform::Bounds;
using platform::MeshData;
using platform::Vec2;
using platform::Vec3;

using Corners = std::array<Vec3, 3>;

/// Square to the triangle, and as long as twice its area.
inline Vec3 areaVector(const Corners& corners) {
    return glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
}

inline Vec3 blend(const Corners& corners, Vec3 weights) {
    return corners[0] * weights.x + corners[1] * weights.y + corners[2] * weights.z;
}

/// The length of the edge opposite each corner.
inline Vec3 edgeLengths(const Corners& c) {
    return {glm::distance(c[1], c[2]), glm::distance(c[2], c[0]), glm::distance(c[0], c[1])};
}

inline float largest(Vec3 values) {
    return std::max({values.x, values.y, values.z});
}

/// Axes whose z is the unit vector `normal`.
inline glm::mat3 axesAround(Vec3 normal) {
    const Vec3 other = std::abs(normal.y) < 0.9f ? platform::axis::up : platform::axis::forward;
    const Vec3 across = glm::normalize(glm::cross(other, normal));
    return {across, glm::cross(normal, across), normal};
}

/// A place on a surface that is to be lit.
struct Spot {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};  ///< as shaded
    Vec3 facing{0, 1, 0};  ///< as the triangle really lies
    bool twoSided = false;

    /// Where rays start: just clear of the surface.
    Vec3 origin() const { return position + facing * 0.004f; }
    Spot reversed() const { return {position, -normal, -facing, twoSided}; }
};

/// A triangle that is drawn.
struct Face {
    std::array<std::uint32_t, 3> vertices{};
    std::size_t part = 0;
    Corners corners{}, normals{};
    Vec3 facing{0};
    float area = 0;
    bool twoSided = false;
    bool lit = true;

    /// The spot with these corner weights, kept a little inside the edges, where other surfaces meet this one.
    Spot spotAt(Vec3 weights) const;
};

/// The triangles of `mesh` that have an area, in the order of its parts.
std::vector<Face> facesOf(const MeshData& mesh);

/// Equal for two corners that lie together and are shaded alike, be they one vertex or two.
using CornerKey = std::array<int, 6>;
CornerKey keyOf(const Face& face, int corner);

}  // namespace baking
