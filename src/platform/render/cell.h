#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/assets/light_data.h"
#include "platform/assets/mesh_data.h"
#include "platform/scene/scene_object.h"

namespace platform {

/// A room: the unit in which scenery is baked and culled. Its object stands at the world's origin, and all in it is
/// in world coordinates. The bake merges the pieces into one mesh, whose slots keep the order of first use, and makes
/// one light map and one probe grid. The scene hands these three to a MeshRenderer on the same object, to the
/// light-map list and to `probes`.
/// It is drawn only within the portals through which it is seen, so a piece that juts out of `volume` may be cut off.
class Cell : public Component {
public:
    enum class Role {
        scenery,
        shadowOnly,  ///< blocks light but is not drawn: stands in for a shut door or a drawer, which is drawn apart
        unshadowed,  ///< drawn and lit, but lets light through
    };

    struct Piece {
        std::function<MeshData()> make;  ///< run by the bake only, on any thread
        Pose pose;
        Role role = Role::scenery;
    };

    explicit Cell(std::string cellName) : name(std::move(cellName)) {}

    std::string name;            ///< unique in the whole game; lower case, fit for a file name
    std::vector<Bounds> volume;  ///< its air, out to the middle of its walls, so that cells meet without a gap
    std::vector<Piece> pieces;
    std::vector<BakedLight> lights;
    Vec3 ambient{0};  ///< a little light from all round, shaded in corners, so that dark is never black
    Sky sky;
    Asset<ProbeGrid> probes;

    MeshRecipe bakedMesh() const { return MeshRecipe("cell/" + name); }
    TextureRecipe bakedLightMap() const { return TextureRecipe("light/" + name); }
    Recipe<ProbeGrid> bakedProbes() const { return Recipe<ProbeGrid>(name); }
};

/// An opening through which one cell is seen from another, and through which baked light and sound pass.
class Portal : public Component {
public:
    Ref<Cell> first, second;
    Bounds opening;  ///< in world coordinates; flat, or as deep as the wall

    /// Nothing is seen through the opening while `leaf` is active and stands in the pose that it has now.
    void closeWith(SceneObject& leaf) {
        leaf_ = leaf;
        shutPose_ = leaf.pose();
    }

    bool isShut() const {
        return leaf_ && leaf_->isActive() && glm::distance(leaf_->position(), shutPose_.position) < 0.01f &&
               std::abs(glm::dot(leaf_->rotation(), shutPose_.rotation)) > 0.99999f;
    }

private:
    OptionalRef<SceneObject> leaf_;
    Pose shutPose_;
};

}  // namespace platform
