#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/clusters.h"
#include "platform/render/gl/objects.h"
#include "platform/render/skinning.h"
#include "platform/render/stock.h"

namespace platform::gl {

struct StoredTexture {
    explicit StoredTexture(const TextureData& picture) : StoredTexture(picture, mipmapsOf(picture)) {}
    StoredTexture(const TextureData& picture, std::span<const TextureData> mipmaps);

    Image image;
    bool repeats;
};

/// Vertices in the layout that the surface shader reads.
struct VertexStore {
    VertexStore();

    VertexArray array;
    Buffer vertices;
};

struct StoredMesh {
    StoredMesh(const MeshData& mesh, Assets& assets) : StoredMesh(mesh, clustersOf(mesh), assets) {}
    StoredMesh(const MeshData& mesh, std::vector<ClusteredPart> clusters, Assets& assets);

    VertexStore store;
    std::optional<Buffer> light;  ///< only a mesh that has this can use a light map
    std::optional<Skin> skin;
    std::vector<ClusteredPart> parts;
    std::vector<LiveMaterial> materials;
    Bounds bounds;
};

/// The driver's copies of assets. One that is asked for and is not there is sent at once.
class Store {
public:
    explicit Store(Assets& assets) : assets_(assets) {}

    /// An empty handle gives plain white.
    const StoredTexture& texture(const Texture& texture);
    /// Light maps are only ever sampled at full size, so they are sent without smaller copies.
    const StoredTexture& lightMap(const Texture& texture);
    const StoredMesh& mesh(const Mesh& mesh);

    /// Frees the assets that nothing holds any more. Sends every mesh that something does hold, with its textures,
    /// `surfaces` and `lightMaps`, so that play never waits. Pictures of the interface, and spare ones, wait until they
    /// are first drawn.
    void restock(std::vector<Texture> surfaces, const std::vector<Texture>& lightMaps);
    std::size_t textureCount() const { return textures_.size(); }

private:
    template <class Stored>
    struct Entry {
        std::weak_ptr<const AssetRecord> record;  ///< also keeps its address from being used again
        Stored stored;
    };

    const StoredTexture& send(const Texture& texture, std::span<const TextureData> mipmaps);
    const StoredMesh& send(const Mesh& mesh, std::vector<ClusteredPart> clusters);
    template <class Data>
    void sendAll(std::vector<Asset<Data>> wanted, const auto& entries, auto prepare);

    Assets& assets_;
    StoredTexture white_{TextureData(1, 1, Rgba8(255))};
    std::unordered_map<const AssetRecord*, Entry<StoredTexture>> textures_;
    std::unordered_map<const AssetRecord*, Entry<StoredMesh>> meshes_;
};

}  // namespace platform::gl
