#pragma once

#include <unordered_map>

#include "platform/render/cell_map.h"
#include "platform/render/gl/frame.h"

namespace platform {
class Graphics;
class ParticleSystem;
}  // namespace platform

namespace platform::gl {

/// Works out what of one scene is seen, how it is lit and in which order it is drawn. It draws nothing itself.
class FrameBuilder {
public:
    FrameBuilder(Application& app, Store& store);

    const Frame& build(const View& view);
    /// One triangle of each kind of surface in the scene. A driver compiles a shader for each kind when it first meets
    /// it, which takes far longer than a frame.
    const Frame& buildSampler();

private:
    /// What follows from where a thing is. It is kept for as long as the thing does not move.
    struct Surroundings {
        Bounds bounds;
        std::vector<int> cells;
        std::optional<AmbientCube> light;  ///< not worked out until the thing is seen
        Vec3 lamp;
    };

    Surroundings& surroundingsOf(const Component& thing, const Bounds& bounds);
    /// Null when the thing is not seen.
    Instance* place(const Component& thing, const Bounds& bounds, const View& view, Layer layer);
    bool isOpenAirScenery(const MeshRenderer& renderer, const StoredMesh& mesh) const;
    const StoredTexture* lightMapOf(const MeshRenderer& renderer, const StoredMesh& mesh);

    void addRigid(const MeshRenderer& renderer, const StoredMesh& mesh, const View& view);
    void addSkinned(MeshRenderer& renderer, const StoredMesh& mesh, const View& view);
    void addBentTriangles(std::span<const std::uint32_t> indices, std::uint32_t firstVertex, bool twoSided, Vec3 eye);
    void addContactShadow(const MeshRenderer& renderer, const View& view);
    void addParticles(const ParticleSystem& system, const View& view);
    void addSky(const View& view);
    void addQuad(Vec3 centre, Vec3 right, Vec3 up, Color color);
    /// Of the indices that have been added since the last draw, if there are any.
    void addDraw(const Instance& instance, const LiveMaterial& material, ClusteredPart::Extent extent,
                 bool isFadingSolid = false);
    void sortDraws();

    Scene& scene_;
    const Graphics& graphics_;
    Store& store_;
    CellMap cells_;
    std::unordered_map<const Component*, Surroundings> surroundings_;
    Texture softSpot_;
    StoredMesh dome_;
    Frame frame_;
};

}  // namespace platform::gl
