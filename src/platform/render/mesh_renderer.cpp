/*
 * Ties a mesh to its object and keeps what is this renderer's own: material copies and the joints
 * that bend it. Both are made when first asked for and dropped by setMesh. Enabling and disabling
 * add the renderer to the list in Graphics and take it out.
 */
#include "platform/render/mesh_renderer.h"

#include <fmt/format.h>

#include "platform/application.h"
#include "platform/assets/assets.h"
#include "platform/render/graphics.h"

namespace platform {

Shader findShader(std::string_view name) {
    constexpr std::pair<std::string_view, Shader> shaders[] = {{"opaque", Shader::opaque},
                                                               {"cutout", Shader::cutout},
                                                               {"transparent", Shader::alpha},
                                                               {"additive", Shader::additive}};
    for (const auto& [shaderName, shader] : shaders) {
        if (shaderName == name) return shader;
    }
    throw Fault(fmt::format("there is no shader named '{}'", name));
}

// The texture offset and the render queue have no counterpart here and keep their defaults, so the
// queue follows from the shader.
LiveMaterial LiveMaterial::from(const Material& material, Assets& assets) {
    return {.mainTexture = assets.load(material.texture),
            .color = material.color,
            .glow = material.glow,
            .shine = material.shine,
            .shader = material.blending,
            .twoSided = material.twoSided};
}

void MeshRenderer::setMesh(Mesh mesh) {
    mesh_ = std::move(mesh);
    // Emptiness is the sign that makes materials() and joints() build anew, so both must be
    // cleared with the mesh. References and spans taken from them before are no longer valid.
    materials_.clear();
    joints_.clear();
}

std::span<LiveMaterial> MeshRenderer::materials() {
    if (materials_.empty() && mesh_) {
        for (const MeshPart& part : mesh_->parts)
            materials_.push_back(LiveMaterial::from(part.material, app().assets()));
    }
    return materials_;
}

LiveMaterial& MeshRenderer::material(int slot) {
    // Calling materials() makes the copies before the slot is used. A negative slot turns into a
    // huge unsigned number and so fails the same test.
    if (std::size_t(slot) >= materials().size()) {
        throw Fault(fmt::format("the mesh of '{}' has no material slot {}", self().name(), slot));
    }
    return materials_[slot];
}

std::span<const Ref<SceneObject>> MeshRenderer::joints() {
    if (!joints_.empty() || !mesh_ || mesh_->skeleton.empty()) return joints_;
    // The climb looks only for the skeleton's first joint and ends at the topmost object if no one
    // has it. A joint that is missing below the chosen root still gets an entry, an empty one, so
    // that indices keep matching the skeleton.
    const SceneObject* root = &self();
    while (root->parent() && !root->findDescendant(mesh_->skeleton.front().name)) root = root->parent();
    for (const Joint& joint : mesh_->skeleton) joints_.emplace_back(root->findDescendant(joint.name));
    return joints_;
}

void MeshRenderer::onEnable() {
    app().graphics().renderers_.push_back(this);
}

void MeshRenderer::onDisable() {
    std::erase(app().graphics().renderers_, this);
}

std::vector<Ref<SceneObject>> addJoints(SceneObject& root, std::span<const Joint> skeleton) {
    std::vector<Ref<SceneObject>> joints;
    for (const Joint& joint : skeleton) {
        // A parent must come before its children in the skeleton, or `at` throws. A negative
        // parent hangs the joint directly under `root`.
        SceneObject& parent = joint.parent < 0 ? root : *joints.at(joint.parent);
        joints.emplace_back(parent.addChild(joint.name, joint.rest));
    }
    return joints;
}

}  // namespace platform
