/*
 * Sends textures and meshes to the driver and keeps each copy under the address of its asset
 * record. A lookup that misses sends the asset on the spot; restock instead frees what is no
 * longer held and sends many at once through sendAll. Mipmaps and clusters are then prepared on
 * other threads, but the calls to the driver stay on the calling one.
 */
#include "platform/render/gl/store.h"

#include <cstddef>
#include <future>
#include <unordered_set>

#include "platform/assets/assets.h"

namespace platform::gl {
namespace {

// Stands in for mipmapsOf as the prepare step of sendAll, so that light maps are stored with a
// single level.
std::vector<TextureData> noMipmaps(const TextureData&) {
    return {};
}

/// Assets holds every record once for good, so one that is held only once is in nobody's hands.
void freeUnheld(auto& entries) {
    std::erase_if(entries, [](const auto& item) {
        const std::weak_ptr<const AssetRecord>& record = item.second.record;
        // The temporary from lock is gone by the end of this statement, so the count below is not
        // raised by it. A count of 0 means that the record itself is gone, and its entry is
        // dropped as well.
        if (record.use_count() == 1) record.lock()->release();
        return record.use_count() <= 1;
    });
}

}  // namespace

StoredTexture::StoredTexture(const TextureData& picture, std::span<const TextureData> mipmaps)
    : repeats(picture.repeats) {
    // An empty picture leaves the image without storage.
    if (picture.pixels.empty()) return;
    glBindTexture(GL_TEXTURE_2D, image);
    // The number of levels is fixed here for good. With eight mipmaps there are nine levels, and
    // level 3 comes from mipmaps[2].
    glTexStorage2D(GL_TEXTURE_2D, GLsizei(1 + mipmaps.size()), GL_RGBA8, picture.width, picture.height);
    for (std::size_t level = 0; level <= mipmaps.size(); ++level) {
        const TextureData& data = level == 0 ? picture : mipmaps[level - 1];
        glTexSubImage2D(GL_TEXTURE_2D, GLint(level), 0, 0, data.width, data.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        data.pixels.data());
    }
}

VertexStore::VertexStore() {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    setAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    setAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    setAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    setAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

// The store member is built first and leaves its vertex array bound, so attributes 4 and 5 below
// are recorded in that array. Binding another array in between would attach them to the wrong
// mesh.
StoredMesh::StoredMesh(const MeshData& mesh, std::vector<ClusteredPart> clusters, Assets& assets)
    : parts(std::move(clusters)), bounds(mesh.bounds()) {
    fill(GL_ARRAY_BUFFER, store.vertices, mesh.vertices, GL_STATIC_DRAW);
    // A mesh with both a skin and a skeleton gets no light buffer, even when it carries light
    // data.
    if (!mesh.skin.empty() && !mesh.skeleton.empty()) {
        skin.emplace(mesh);
    } else if (!mesh.light.empty()) {
        fill(GL_ARRAY_BUFFER, light.emplace(), mesh.light, GL_STATIC_DRAW);
        setAttribute(4, 2, GL_FLOAT, sizeof(VertexLight), offsetof(VertexLight, uv));
        setAttribute(5, 4, GL_UNSIGNED_BYTE, sizeof(VertexLight), offsetof(VertexLight, factor));
    }
    // One material is made for each part, in the same order and without merging equal ones.
    for (const MeshPart& part : mesh.parts) materials.push_back(LiveMaterial::from(part.material, assets));
}

// The reference outlasts the sending of other textures, since unordered_map does not move its
// elements, but not a restock that erases this entry.
const StoredTexture& Store::texture(const Texture& texture) {
    if (!texture) return white_;
    const auto found = textures_.find(texture.record().get());
    return found != textures_.end() ? found->second.stored : send(texture, mipmapsOf(*texture));
}

// Shares its map with texture, so whichever is asked first decides whether the stored copy has
// mipmaps.
const StoredTexture& Store::lightMap(const Texture& texture) {
    if (!texture) return white_;
    const auto found = textures_.find(texture.record().get());
    return found != textures_.end() ? found->second.stored : send(texture, {});
}

const StoredMesh& Store::mesh(const Mesh& mesh) {
    const auto found = meshes_.find(mesh.record().get());
    return found != meshes_.end() ? found->second.stored : send(mesh, clustersOf(*mesh));
}

const StoredTexture& Store::send(const Texture& texture, std::span<const TextureData> mipmaps) {
    const auto& record = texture.record();
    // The entry has to be complete before release is called, because building it reads the picture
    // through the handle.
    Entry<StoredTexture> entry{record, {*texture, mipmaps}};
    record->release();
    return textures_.emplace(record.get(), std::move(entry)).first->second.stored;
}

const StoredMesh& Store::send(const Mesh& mesh, std::vector<ClusteredPart> clusters) {
    const auto& record = mesh.record();
    Entry<StoredMesh> entry{record, {*mesh, std::move(clusters), assets_}};
    // Baked scenery is large and only ever drawn; other meshes are also read by colliders and scripts.
    if (entry.stored.light) record->release();
    return meshes_.emplace(record.get(), std::move(entry)).first->second.stored;
}

// Drops empty handles, assets already stored and repeats, then sends the rest in order. With B
// stored, the list A, B, A, empty comes down to A.
template <class Data>
void Store::sendAll(std::vector<Asset<Data>> wanted, const auto& entries, auto prepare) {
    std::unordered_set<const AssetRecord*> listed;
    std::erase_if(wanted, [&](const Asset<Data>& asset) {
        return !asset || entries.contains(asset.record().get()) || !listed.insert(asset.record().get()).second;
    });

    // Other threads read and prepare the next few while this one feeds the driver.
    constexpr std::size_t readAhead = 6;
    std::vector<std::future<std::invoke_result_t<decltype(prepare), const Data&>>> prepared;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        // Nothing is taken out of prepared, so its size is also the index of the next job. At i =
        // 0 jobs 0 to 5 start, at i = 1 job 6 joins them, and near the end the size of the list is
        // the limit.
        while (prepared.size() < std::min(i + readAhead, wanted.size())) {
            prepared.push_back(
                std::async(std::launch::async, [prepare, next = wanted[prepared.size()]] { return prepare(*next); }));
        }
        // Waits until this item is ready. An exception thrown while preparing it comes out here.
        send(wanted[i], prepared[i].get());
    }
}

void Store::restock(std::vector<Texture> surfaces, const std::vector<Texture>& lightMaps) {
    // Meshes come first, since they hold the textures of their materials.
    freeUnheld(meshes_);
    std::vector<Mesh> held = assets_.all<MeshData>();
    std::erase_if(held, [](const Mesh& mesh) { return mesh.record().use_count() == 2; });  // Assets and this list
    sendAll(std::move(held), meshes_, clustersOf);

    // By now the new meshes are stored and their materials hold their textures, so a texture that
    // passes from a freed mesh to a new one is kept and not sent again.
    freeUnheld(textures_);
    for (const auto& [record, mesh] : meshes_) {
        for (const LiveMaterial& material : mesh.stored.materials) surfaces.push_back(material.mainTexture);
    }
    // Surfaces go before light maps: a texture in both lists is stored with mipmaps, and the
    // second call skips it.
    sendAll(std::move(surfaces), textures_, mipmapsOf);
    sendAll(lightMaps, textures_, noMipmaps);
}

}  // namespace platform::gl
