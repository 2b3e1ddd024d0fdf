/*
 * Joins meshes into one vertex list with triangles grouped by material, and measures the result.
 * Appending brings the optional per-vertex arrays into step, then adds the transformed vertices,
 * then the triangles, their indices shifted past the vertices already there.
 */
#include "platform/assets/mesh_data.h"

#include <algorithm>

namespace platform {

namespace {

/// Keeps an optional per-vertex array in step with the vertices when either mesh has it.
template <class T>
void appendAttribute(std::vector<T>& own, std::size_t ownCount, const std::vector<T>& other, std::size_t otherCount) {
    if (own.empty() && other.empty()) return;
    // Vertices without an entry get a default one: 4 unlit vertices joined by 3 lit ones make 4
    // defaults, then the 3.
    own.resize(ownCount);
    own.insert(own.end(), other.begin(), other.end());
    own.resize(ownCount + otherCount);
}

}  // namespace

// A new slot may move `parts`, so do not keep the reference across calls. Materials that differ
// only in `tileSize` share a slot.
MeshPart& MeshData::partFor(const Material& material) {
    const auto found = std::ranges::find(parts, material, &MeshPart::material);
    return found != parts.end() ? *found : parts.emplace_back(MeshPart{material, {}});
}

void MeshData::append(const MeshData& other, const Mat4& matrix) {
    const auto first = std::uint32_t(vertices.size());
    appendAttribute(light, first, other.light, other.vertices.size());
    appendAttribute(skin, first, other.skin, other.vertices.size());

    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
    // though not their length.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex vertex : other.vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = unitOrZero(normalMatrix * vertex.normal);
        vertices.push_back(vertex);
    }

    // Mirroring reverses the winding, so the last two corners swap: 0, 1, 2 after 10 vertices
    // becomes 10, 12, 11.
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    for (const MeshPart& part : other.parts) {
        std::vector<std::uint32_t>& indices = partFor(part.material).indices;
        for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
            indices.push_back(first + part.indices[i]);
            indices.push_back(first + part.indices[i + (mirrored ? 2 : 1)]);
            indices.push_back(first + part.indices[i + (mirrored ? 1 : 2)]);
        }
    }
}

Bounds MeshData::bounds() const {
    Bounds box;
    for (const Vertex& vertex : vertices) box.add(vertex.position);
    return box;
}

std::size_t MeshData::triangleCount() const {
    std::size_t count = 0;
    for (const MeshPart& part : parts) count += part.indices.size() / 3;
    return count;
}

}  // namespace platform
