#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/mesh_renderer.h"
#include "platform/render/view.h"

namespace platform {

/// A view in the coordinates of one mesh.
struct LocalView {
    LocalView(const View& view, const Mat4& model, const Window& window);

    Frustum frustum;
    Vec3 eye;
    float scale;          ///< world units to one of the mesh's
    float pixelsPerUnit;  ///< of something one unit ahead
};

/// The triangles of one material slot, gathered into small clumps. A software driver shades and sets up every
/// triangle it is given on one thread, so it pays many times over to leave out those that cannot be seen.
class ClusteredPart {
public:
    ClusteredPart(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);

    /// What has been selected, in world units.
    struct Extent {
        float distance;  ///< from the eye, on the whole
        float width;     ///< of a square with the same area
    };

    /// Appends the triangles that may show: near to far, or far to near if the material is blended.
    Extent select(const LocalView& view, const LiveMaterial& material, std::vector<std::uint32_t>& chosen) const;
    std::span<const std::uint32_t> indices() const { return indices_; }

private:
    struct Triangle;
    struct Cluster {
        Bounds bounds;
        float area;
        std::uint32_t first, count;  ///< in triangles
    };

    void split(std::span<Triangle> triangles, std::span<const Vertex> vertices);
    void addCluster(std::span<const Triangle> triangles, std::span<const Vertex> vertices);

    std::vector<Cluster> clusters_;
    std::vector<std::uint32_t> indices_;
    std::vector<Vec4> planes_;  ///< one a triangle
    /// Kept between calls only to save allocating it.
    mutable std::vector<std::pair<float, const Cluster*>> byDistance_;
};

/// One for each material slot.
std::vector<ClusteredPart> clustersOf(const MeshData& mesh);

}  // namespace platform
