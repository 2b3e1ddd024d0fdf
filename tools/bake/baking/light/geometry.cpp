/*
 * Turns a mesh into a list of triangles with their area and facing, finds the spots on them where
 * light is gathered, and gives corners keys by which joined faces find each other.
 */
#include "baking/light/geometry.h"

namespace baking {

Spot Face::spotAt(Vec3 weights) const {
    const Vec3 edges = edgeLengths(corners);
    // The inner radius is twice the area over the perimeter. A 3-4-5 triangle has 6 / 12 = 0.5,
    // half its radius of 1. This keeps the inset small in tiny faces.
    const float halfInnerRadius = area / (edges.x + edges.y + edges.z);
    const float inset = std::min(0.012f, halfInnerRadius);
    Vec3 position = blend(corners, weights);
    for (int edge = 0; edge < 3; ++edge) {
        // A weight times the height over the opposite edge is the distance from that edge.
        const float distance = weights[edge] * 2 * area / edges[edge];
        const Vec3 inward = glm::cross(facing, corners[(edge + 2) % 3] - corners[(edge + 1) % 3]) / edges[edge];
        position += inward * std::max(inset - distance, 0.0f);
    }
    const Vec3 normal = platform::unitOrZero(blend(normals, weights));
    // A blended normal that is zero, or leans about 87 degrees or more from the facing, gives way
    // to the facing.
    return {position, glm::dot(normal, facing) > 0.05f ? normal : facing, facing, twoSided};
}

std::vector<Face> facesOf(const MeshData& mesh) {
    std::vector<Face> faces;
    for (std::size_t part = 0; part < mesh.parts.size(); ++part) {
        const auto& [material, indices] = mesh.parts[part];
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            Face face{.part = part, .twoSided = material.twoSided};
            face.lit = material.blending != platform::Blending::additive;
            for (int corner = 0; corner < 3; ++corner) {
                face.vertices[corner] = indices[first + corner];
                face.corners[corner] = mesh.vertices[face.vertices[corner]].position;
                face.normals[corner] = mesh.vertices[face.vertices[corner]].normal;
            }
            face.area = glm::length(areaVector(face.corners)) / 2;
            face.facing = areaVector(face.corners) / (2 * face.area);
            // Drops triangles without area, whose facing is meaningless. Places in the list
            // therefore differ from those in the mesh, and each face records its part and
            // vertices.
            if (face.area > 1e-8f) faces.push_back(face);
        }
    }
    return faces;
}

CornerKey keyOf(const Face& face, int corner) {
    // The offset keeps round coordinates off the cell borders: 1.5 gives 3000.37 and 1.49999 gives
    // 3000.35, both in cell 3000.
    const glm::ivec3 place(glm::floor(face.corners[corner] * 2000.0f + 0.37f));
    const glm::ivec3 normal(glm::floor(face.normals[corner] * 20.0f + 0.37f));
    return {place.x, place.y, place.z, normal.x, normal.y, normal.z};
}

}  // namespace baking
