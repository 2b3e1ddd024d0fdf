/*
 * Cuts the triangles of a mesh part into compact clusters once, then picks from them for each
 * view. Construction halves the triangles by position until each clump is small enough, and lays
 * out indices, planes and clusters in the same order, so triangle i owns plane i and the indices
 * from 3 * i. Selection drops whole clusters first, sorts the rest by distance, and then drops
 * single triangles that face away. It works in the mesh's own coordinates and scales only the
 * resulting extent to world units.
 */
#include "platform/render/clusters.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::size_t mostTriangles = 48;
/// A clump whose triangles lie farther apart than this is split however few they are.
constexpr float widestCluster = 3;
constexpr float fewestPixels = 1.5f;

}  // namespace

struct ClusteredPart::Triangle {
    std::array<std::uint32_t, 3> corners;
    Vec3 centre;
};

LocalView::LocalView(const View& view, const Mat4& model, const Window& window)
    : frustum(view.toClip * model, window),
      eye(glm::inverse(model) * Vec4(view.eye(), 1)),
      scale(glm::length(Vec3(model[0]))),
      pixelsPerUnit(view.pixelsPerUnit) {}

ClusteredPart::ClusteredPart(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    std::vector<Triangle> triangles;
    triangles.reserve(indices.size() / 3);
    // One or two indices left over at the end make no triangle and are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        triangles.push_back({{a, b, c}, (vertices[a].position + vertices[b].position + vertices[c].position) / 3.0f});
    }
    indices_.reserve(indices.size());
    planes_.reserve(triangles.size());
    if (!triangles.empty()) split(triangles, vertices);
}

void ClusteredPart::split(std::span<Triangle> triangles, std::span<const Vertex> vertices) {
    Bounds centres;
    for (const Triangle& triangle : triangles) centres.add(triangle.centre);
    const Vec3 size = centres.size();
    const int longest = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
    // Both limits must hold. Forty triangles whose centres spread over 5 units are still split,
    // and so are 100 that lie close together.
    if (triangles.size() <= mostTriangles && size[longest] <= widestCluster) return addCluster(triangles, vertices);

    // Stable, because triangles that follow each other share vertices, which the driver then shades once.
    const float middle = centres.centre()[longest];
    // The partition returns its second group, so this counts the triangles at or above the middle.
    const std::size_t upper =
        std::ranges::stable_partition(triangles, [&](const Triangle& t) { return t.centre[longest] < middle; }).size();
    // When all centres coincide none is below the middle, and splitting would recurse for ever.
    // The clump is then kept whole, even with more than 48 triangles.
    if (upper == 0 || upper == triangles.size()) return addCluster(triangles, vertices);
    split(triangles.first(triangles.size() - upper), vertices);
    split(triangles.last(upper), vertices);
}

void ClusteredPart::addCluster(std::span<const Triangle> triangles, std::span<const Vertex> vertices) {
    Cluster cluster{.area = 0, .first = std::uint32_t(planes_.size()), .count = std::uint32_t(triangles.size())};
    for (const Triangle& triangle : triangles) {
        const auto corner = [&](int i) { return vertices[triangle.corners[i]].position; };
        const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        // The normal keeps its length of twice the area. Only the sign of the plane is tested
        // later, so it need not be normalised.
        planes_.emplace_back(normal, -glm::dot(normal, corner(0)));
        indices_.insert(indices_.end(), triangle.corners.begin(), triangle.corners.end());
        cluster.area += glm::length(normal) / 2;
        for (int i = 0; i < 3; ++i) cluster.bounds.add(corner(i));
    }
    clusters_.push_back(cluster);
}

ClusteredPart::Extent ClusteredPart::select(const LocalView& view, const LiveMaterial& material,
                                            std::vector<std::uint32_t>& chosen) const {
    byDistance_.clear();
    std::size_t triangles = 0;
    // The tiny starting area keeps the division at the end from being 0 / 0 when no cluster
    // passes.
    float weightedDistance = 0, area = 1e-12f;
    for (const Cluster& cluster : clusters_) {
        if (!view.frustum.touches(cluster.bounds)) continue;
        const float distance = glm::distance(view.eye, cluster.bounds.centre());
        // Compares size / distance * pixelsPerUnit with the limit, multiplied out so that a
        // distance of 0 does no harm. With 800 pixels per unit, a cluster 0.1 across at distance
        // 60 covers 1.3 pixels and is dropped.
        if (glm::length(cluster.bounds.size()) * view.pixelsPerUnit < fewestPixels * distance) continue;
        // Negated distances make the one ascending sort below run far to near for blended
        // materials.
        byDistance_.emplace_back(material.isBlended() ? -distance : distance, &cluster);
        triangles += cluster.count;
        weightedDistance += distance * cluster.area;
        area += cluster.area;
    }
    std::ranges::sort(byDistance_);

    // Every triangle is written and only those that face the eye are kept: a branch here would be guessed wrong.
    std::size_t end = chosen.size();
    chosen.resize(end + 3 * triangles);
    const Vec4 eye(view.eye, 1);
    for (const auto& [distance, cluster] : byDistance_) {
        for (std::size_t i = cluster->first; i < cluster->first + cluster->count; ++i) {
            for (std::size_t corner = 0; corner < 3; ++corner) chosen[end + corner] = indices_[3 * i + corner];
            // Advances by 3 or by 0, so the next triangle overwrites one that faces away. The end
            // never passes the room made above, and the last resize cuts off what is left over.
            end += 3 * std::size_t(material.twoSided | (glm::dot(planes_[i], eye) > 0));
        }
    }
    chosen.resize(end);
    return {weightedDistance / area * view.scale, std::sqrt(area) * view.scale};
}

std::vector<ClusteredPart> clustersOf(const MeshData& mesh) {
    std::vector<ClusteredPart> parts;
    for (const MeshPart& part : mesh.parts) parts.emplace_back(mesh.vertices, part.indices);
    return parts;
}

}  // namespace platform
