#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/assets/mesh_data.h"
#include "platform/scene/scene_object.h"

namespace platform {

class Assets;

/// Shaders differ only in how they blend.
using Shader = Blending;
/// "opaque", "cutout", "transparent" or "additive"; any other name is a fault.
Shader findShader(std::string_view name);

/// A material as it is drawn. The fields that it shares with Material mean the same.
struct LiveMaterial {
    Texture mainTexture = nullptr;
    Vec2 textureOffset{0};
    Color color{1};  ///< a solid surface ignores the alpha until it is given the transparent shader
    Vec3 glow{0};
    float shine = 0;
    Shader shader = Shader::opaque;
    bool twoSided = false;
    /// Lower queues are drawn first. Unset, it is 2000 for opaque, 2450 for cutout and 3000 for blended surfaces.
    std::optional<int> renderQueue;

    static LiveMaterial from(const Material& material, Assets& assets);
    bool isBlended() const { return shader == Shader::alpha || shader == Shader::additive; }
    int queue() const { return renderQueue.value_or(isBlended() ? 3000 : shader == Shader::cutout ? 2450 : 2000); }
};

/// Draws a mesh at its object, while the object is active and the renderer enabled. It is lit by its light map if it
/// has one, and otherwise by the probes of the cells around it.
class MeshRenderer : public Component {
public:
    explicit MeshRenderer(Mesh mesh = nullptr) : mesh_(std::move(mesh)) {}

    int lightMapIndex = -1;                ///< into Graphics::lightMaps; -1 for none
    Vec4 lightMapScaleOffset{1, 1, 0, 0};  ///< the scale (x, y) and offset (z, w) inside that light map
    bool heldInHand = false;               ///< drawn in front of the world, so that it never pokes into a wall
    float contactShadow = 0;   ///< the radius of a soft shadow at the object's position, which should be on the floor
    float shadowLift = 0.06f;  ///< how far above that position the shadow lies: over rugs, for what walks on them

    const Mesh& mesh() const { return mesh_; }
    /// Also forgets the renderer's own materials.
    void setMesh(Mesh mesh);

    /// This renderer's own copies of its mesh's materials, one a slot, made when first asked for. Changing them leaves
    /// every other renderer as it is.
    std::span<LiveMaterial> materials();
    /// A slot that the mesh lacks is a fault.
    LiveMaterial& material(int slot = 0);
    /// Empty until the copies have been made.
    std::span<const LiveMaterial> ownMaterials() const { return materials_; }

    /// The objects that bend a skinned mesh, in the order of its skeleton. Each is found by its name among the
    /// descendants of this object or, failing that, of its nearest ancestor that has one, so that a body and its hair
    /// can share a skeleton. A joint that is not found stays in its rest pose.
    std::span<const Ref<SceneObject>> joints();

private:
    void onEnable() override;
    void onDisable() override;

    Mesh mesh_;
    std::vector<LiveMaterial> materials_;
    std::vector<Ref<SceneObject>> joints_;
};

/// Makes one object under `root` for each joint, in its rest pose, and returns them in the skeleton's order.
std::vector<Ref<SceneObject>> addJoints(SceneObject& root, std::span<const Joint> skeleton);

}  // namespace platform
