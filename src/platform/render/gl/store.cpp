#include "platform/render/gl/store.h"

#include <bit>
#include <cstddef>

#include "platform/assets/assets.h"
#include "platform/render/stock.h"

namespace platform::gl {
namespace {

void sendLevels(const TextureData& picture, int level) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data());
    if (picture.width > 1 || picture.height > 1) sendLevels(halved(picture), level + 1);
}

/// The list of assets holds each of them once for good.
bool isAbandoned(const std::weak_ptr<const AssetRecord>& record) {
    return record.use_count() <= 1;
}

template <class Data>
std::vector<Asset<Data>> heldAssets(const Assets& assets) {
    std::vector<Asset<Data>> held = assets.all<Data>();
    std::erase_if(held, [](const Asset<Data>& asset) { return asset.record().use_count() <= 2; });
    return held;
}

}  // namespace

StoredTexture::StoredTexture(const TextureData& picture) : repeats(picture.repeats) {
    if (picture.pixels.empty()) return;
    const auto levels = GLsizei(std::bit_width(unsigned(std::max(picture.width, picture.height))));
    glBindTexture(GL_TEXTURE_2D, image);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, picture.width, picture.height);
    sendLevels(picture, 0);
}

VertexStore::VertexStore() {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    setAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    setAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    setAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    setAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

StoredMesh::StoredMesh(const MeshData& mesh, Assets& assets) : bounds(mesh.bounds()) {
    fill(GL_ARRAY_BUFFER, store.vertices, mesh.vertices, GL_STATIC_DRAW);
    if (!mesh.skin.empty() && !mesh.skeleton.empty()) {
        skin.emplace(mesh);
    } else if (!mesh.light.empty()) {
        fill(GL_ARRAY_BUFFER, light.emplace(), mesh.light, GL_STATIC_DRAW);
        setAttribute(4, 2, GL_FLOAT, sizeof(VertexLight), offsetof(VertexLight, uv));
        setAttribute(5, 4, GL_UNSIGNED_BYTE, sizeof(VertexLight), offsetof(VertexLight, factor));
    }
    for (const MeshPart& part : mesh.parts) {
        parts.emplace_back(mesh.vertices, part.indices);
        materials.push_back(LiveMaterial::from(part.material, assets));
    }
}

const StoredTexture& Store::texture(const Texture& texture) {
    if (!texture) return white_;
    const auto& record = texture.record();
    auto found = textures_.find(record.get());
    if (found == textures_.end()) {
        found = textures_.emplace(record.get(), Entry<StoredTexture>{record, StoredTexture(*texture)}).first;
        record->release();
    }
    return found->second.stored;
}

const StoredMesh& Store::mesh(const Mesh& mesh) {
    const auto& record = mesh.record();
    auto found = meshes_.find(record.get());
    if (found == meshes_.end()) {
        found = meshes_.emplace(record.get(), Entry<StoredMesh>{record, StoredMesh(*mesh, assets_)}).first;
        // Baked scenery is large and only ever drawn; other meshes are also read by colliders and scripts.
        if (found->second.stored.light) record->release();
    }
    return found->second.stored;
}

void Store::restock() {
    const auto abandoned = [](const auto& item) {
        if (!isAbandoned(item.second.record)) return false;
        if (const auto record = item.second.record.lock()) record->release();
        return true;
    };
    // Meshes come first, since they hold the textures of their materials.
    std::erase_if(meshes_, abandoned);
    for (const Mesh& held : heldAssets<MeshData>(assets_)) mesh(held);
    std::erase_if(textures_, abandoned);
    for (const Texture& held : heldAssets<TextureData>(assets_)) texture(held);
}

}  // namespace platform::gl
