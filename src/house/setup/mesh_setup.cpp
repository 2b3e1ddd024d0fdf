/*
 * Prepares meshes at the start: merges a tree of them into one, with a collider if wanted, or
 * moves their drawing to a later place in the queue.
 */
#include "house/setup/mesh_setup.h"

#include "platform/render/mesh_renderer.h"

namespace house {
namespace {

void joinSlots(MeshData& mesh) {
    if (mesh.parts.empty()) return;
    // One part means one material, so the indices of the other parts are appended to the first.
    std::vector<std::uint32_t>& all = mesh.parts.front().indices;
    for (const MeshPart& part : std::span(mesh.parts).subspan(1)) {
        all.insert(all.end(), part.indices.begin(), part.indices.end());
    }
    mesh.parts.resize(1);
}

}  // namespace

void CombineMesh2::onStart() {
    MeshData merged;
    for (const MeshRenderer* part : self().allInTree<MeshRenderer>()) {
        if (part->mesh()) merged.append(*part->mesh(), part->self().matrix());
        part->self().setActive(false);
    }
    joinSlots(merged);
    get<MeshRenderer>().setMesh(Mesh::of(std::move(merged)));
    // The vertices already include each part's world matrix, so the object's own offset must not
    // be added again.
    self().setLocalPosition(Vec3(0));
    // The loop switched this object off too, along with the parts.
    self().setActive(true);
}

void CombineMesh::onStart() {
    // Has to run first, as the collider takes the merged mesh from the renderer.
    CombineMesh2::onStart();
    self().add<MeshCollider>(get<MeshRenderer>().mesh(), false);
}

void InvinsibleObj::onStart() {
    constexpr int afterOpaque = 2002;
    for (MeshRenderer* renderer : self().allInTree<MeshRenderer>()) {
        if (renderer->mesh()) renderer->material().renderQueue = afterOpaque;
    }
}

}  // namespace house
