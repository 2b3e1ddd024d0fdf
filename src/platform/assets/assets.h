#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/archive.h"
#include "platform/assets/asset.h"
#include "platform/assets/recipe.h"

namespace platform {

/// The bytes of an asset's file: a mark, a checksum and `payload`.
std::string sealAsset(std::string_view payload);
/// The payload of such a file, or nothing when it is damaged.
std::optional<std::string_view> unsealAsset(std::string_view file);
/// Where an asset lies inside the baked folder.
std::filesystem::path assetPath(std::string_view kind, std::string_view name);

template <class Data>
std::string encodeAsset(const Data& data) {
    ArchiveWriter writer;
    writer(data);
    return sealAsset(writer.bytes);
}

template <class Data>
std::optional<Data> decodeAsset(std::string_view file) {
    const auto payload = unsealAsset(file);
    if (!payload) return std::nullopt;
    try {
        Data data;
        ArchiveReader reader(*payload);
        reader(data);
        if (reader.finished()) return data;
    } catch (const std::out_of_range&) {
        // Sound bytes in another layout: as good as damaged.
    }
    return std::nullopt;
}

/// Turns recipes into assets. With a baked folder it only loads, and a missing or damaged file is a FatalError.
/// Without one it runs each recipe when its data is first needed, which is how tests make small fixtures.
/// A kind of data is any default-constructible type with a `kind` name and a `transfer` (see archive.h), and a
/// line at the end of assets.cpp.
class Assets {
public:
    /// Sees every recipe that is loaded; the bake finds its work this way. `recipe` points at a Recipe of `kind`.
    using Witness = std::function<void(std::string_view kind, const void* recipe)>;
    /// Runs a recipe that the witness has seen, and returns the encoded asset. The bake lends its cache this way.
    using Cook = std::function<std::string(std::string_view kind, std::string_view name)>;

    explicit Assets(std::optional<std::filesystem::path> bakedFolder = std::nullopt);
    ~Assets();

    template <class Data>
    Asset<Data> load(const Recipe<Data>& recipe);

    /// Every asset of one kind that has been loaded, in the order of their names.
    template <class Data>
    std::vector<Asset<Data>> all() const {
        std::vector<Asset<Data>> found;
        for (const auto& [key, record] : records_) {
            if (key.first == Data::kind) found.emplace_back(record);
        }
        return found;
    }

    bool isBaked() const { return folder_.has_value(); }
    /// For looking at work that is half baked: from now on an asset whose file is missing is made from its recipe, or
    /// is empty if only the bake can make it.
    void tolerateMissingFiles() { tolerant_ = true; }
    void setWitness(Witness witness);
    void setCook(Cook cook);

private:
    template <class Data>
    AssetRecord::Fetch fetcherFor(const Recipe<Data>& recipe) const;

    static const Workshop& plainWorkshop();
    static std::string readBaked(const std::filesystem::path& path);
    static FatalError unusable(const std::filesystem::path& path, std::string_view how);

    std::optional<std::filesystem::path> folder_;
    std::map<std::pair<std::string_view, std::string>, std::shared_ptr<const AssetRecord>> records_;
    Witness witness_;
    Cook cook_;
    bool tolerant_ = false;
};

}  // namespace platform
