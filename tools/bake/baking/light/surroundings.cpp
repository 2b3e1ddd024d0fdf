/*
 * Turns cell meshes and closed-off openings into one list of casters. Both pieces of a cell go
 * through addCasters, which fills in an albedo per triangle and marks whether the triangle may
 * move. Openings become pairs of triangles with no albedo.
 */
#include "baking/light/surroundings.h"

namespace baking {

using namespace platform;

namespace {

void addCasters(std::vector<Caster>& casters, const MeshData& mesh, bool movable, const AlbedoOf& albedoOf) {
    std::vector<Vec3> albedos;
    for (const MeshPart& part : mesh.parts) {
        const Material& material = part.material;
        // One albedo per part, in the order of the parts, because faces look theirs up by part
        // index.
        albedos.push_back(toLinear(material.color) * (material.texture ? albedoOf(material.texture) : Vec3(1)));
    }
    for (const Face& face : facesOf(mesh)) {
        if (mesh.parts[face.part].material.blending != Blending::opaque) continue;
        Vec3 tint(0);
        for (const std::uint32_t vertex : face.vertices) tint += toLinear(fromBytes(mesh.vertices[vertex].color));
        // The tint is a sum over three corners, hence the division by 3. The cap of 0.9 makes sure
        // that light loses something at each bounce.
        casters.push_back({face.corners, glm::min(albedos[face.part] * tint / 3.0f, 0.9f), face.twoSided, movable});
    }
}

}  // namespace

void Surroundings::add(const CellModel& model, const AlbedoOf& albedoOf) {
    addCasters(casters, model.fixed, false, albedoOf);
    addCasters(casters, model.movable, true, albedoOf);
}

void Surroundings::plug(const Bounds& opening) {
    const Vec3 size = opening.size();
    // Ties go to the earlier axis. A size of (2, 0.1, 3) gives 1, so along is (0, 0, 1.5) and
    // across is (1, 0, 0).
    const int thinnest = size.x <= std::min(size.y, size.z) ? 0 : size.y <= size.z ? 1 : 2;
    Vec3 along(0), across(0);
    along[(thinnest + 1) % 3] = size[(thinnest + 1) % 3] / 2;
    across[(thinnest + 2) % 3] = size[(thinnest + 2) % 3] / 2;
    const Vec3 centre = opening.centre();
    for (const float side : {-1.0f, 1.0f}) {
        // Both halves share the diagonal from the first corner to the last, and side picks which
        // of the other two corners completes the triangle. Marked movable, a plug never counts as
        // cover in Tracer::isCovered.
        const Corners half{centre - along - across, centre + (along - across) * side, centre + along + across};
        casters.push_back({.corners = half, .twoSided = true, .movable = true});
    }
}

}  // namespace baking
