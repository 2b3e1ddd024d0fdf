/*
 * Thins out meshes and renumbers their vertices. Simplifying shortens only the index lists, so
 * reduced hands its result to tidied, which drops the vertices that no index names any more.
 */
#include "baking/meshes.h"

#include <meshoptimizer.h>

namespace baking {

using namespace platform;

namespace {

template <class T>
void keepOnly(std::vector<T>& values, const std::vector<std::uint32_t>& kept) {
    // Light and skin may be absent, and then there is nothing to pick from.
    if (values.empty()) return;
    std::vector<T> result;
    result.reserve(kept.size());
    for (const std::uint32_t index : kept) result.push_back(values[index]);
    values = std::move(result);
}

}  // namespace

MeshData reduced(MeshData mesh, std::size_t triangles) {
    const std::size_t before = mesh.triangleCount();
    if (before <= triangles) return mesh;
    constexpr float anyError = 1;
    // Parts are simplified one at a time, so a border that moved in one part would leave a gap to
    // its neighbour.
    const unsigned options = mesh.parts.size() > 1 ? meshopt_SimplifyLockBorder : 0;
    for (MeshPart& part : mesh.parts) {
        std::vector<std::uint32_t>& indices = part.indices;
        // Each part gets its share, but at least 4 triangles unless it has fewer. Going from 1000
        // triangles to 100, a part of 200 keeps about 20 and a part of 10 keeps about 4.
        const std::size_t wanted =
            std::min(std::max<std::size_t>(indices.size() / 3 * triangles / before, 4) * 3, indices.size());
        indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &mesh.vertices[0].position.x,
                                        mesh.vertices.size(), sizeof(Vertex), wanted, anyError, options, nullptr));
    }
    return tidied(std::move(mesh));
}

MeshData tidied(MeshData mesh) {
    constexpr std::uint32_t unused = ~0u;
    std::vector<std::uint32_t> newIndex(mesh.vertices.size(), unused), kept;
    for (auto& [material, indices] : mesh.parts) {
        if (material.blending != Blending::alpha) {
            meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), mesh.vertices.size());
        }
        for (std::uint32_t& index : indices) {
            // Vertices are numbered by first use across the parts: 7, 2, 5, 2 becomes 0, 1, 2, 1,
            // and kept holds 7, 2, 5.
            if (newIndex[index] == unused) {
                newIndex[index] = std::uint32_t(kept.size());
                kept.push_back(index);
            }
            index = newIndex[index];
        }
    }
    keepOnly(mesh.vertices, kept);
    keepOnly(mesh.light, kept);
    keepOnly(mesh.skin, kept);
    return mesh;
}

}  // namespace baking
