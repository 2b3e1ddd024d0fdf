#include "platform/assets/assets.h"

#include <fmt/format.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/animation/clip_data.h"
#include "platform/assets/font_data.h"
#include "platform/assets/light_data.h"
#include "platform/assets/sound_data.h"
#include "platform/assets/workshop.h"
#include "platform/core/files.h"
#include "platform/core/hash.h"
#include "platform/navigation/nav_surface.h"

namespace platform {

namespace {

/// glibc gives a block pages of its own, which go back to the system when it is freed, only if it is larger than any
/// such block freed before. So once the first large picture has been sent to the driver, the pictures, files and
/// mipmaps that loading frees after it stay in the heap, in pieces too scattered to serve again: some 50 MB by the time
/// the house is drawn. A fixed bound keeps them apart.
void returnLargeBlocks() {
#ifdef __GLIBC__
    [[maybe_unused]] static const int once = mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

struct Seal {
    std::array<char, 8> mark{'b', 'a', 'k', 'e', 'd', ' ', 'v', '1'};
    std::uint64_t checksum = 0;
};

}  // namespace

std::string sealAsset(std::string_view payload) {
    ArchiveWriter writer;
    writer(Seal{.checksum = digest(payload)});
    return std::move(writer.bytes.append(payload));
}

std::optional<std::string_view> unsealAsset(std::string_view file) {
    Seal seal;
    if (file.size() < sizeof seal) return std::nullopt;
    ArchiveReader{file}(seal);
    file.remove_prefix(sizeof seal);
    if (seal.mark != Seal{}.mark || seal.checksum != digest(file)) return std::nullopt;
    return file;
}

std::filesystem::path assetPath(std::string_view kind, std::string_view name) {
    return fmt::format("{}/{}.bin", kind, name);
}

Assets::Assets(std::optional<std::filesystem::path> bakedFolder) : folder_(std::move(bakedFolder)) {
    returnLargeBlocks();
}

const Workshop& Assets::plainWorkshop() {
    static const Workshop workshop;
    return workshop;
}

std::string Assets::readBaked(const std::filesystem::path& path) {
    auto bytes = readFile(path);
    if (!bytes) throw unusable(path, "missing");
    return std::move(*bytes);
}

FatalError Assets::unusable(const std::filesystem::path& path, std::string_view how) {
    return FatalError(fmt::format("the baked data is {} ({}); run ./play.sh to bake it again", how, path.string()));
}

Assets::~Assets() = default;

void Assets::setWitness(Witness witness) {
    witness_ = std::move(witness);
}

void Assets::setCook(Cook cook) {
    cook_ = std::move(cook);
}

template <class Data>
AssetRecord::Fetch Assets::fetcherFor(const Recipe<Data>& recipe) const {
    const bool excused = tolerant_ && folder_ && !exists(*folder_ / assetPath(Data::kind, recipe.name));
    if (excused && !recipe.make) return [] { return std::make_shared<const Data>(); };
    if (!folder_ || excused) {
        return [recipe, cook = cook_] {
            if (!recipe.make) throw FatalError("'" + recipe.name + "' exists only in baked data");
            if (cook) return std::make_shared<const Data>(decodeAsset<Data>(cook(Data::kind, recipe.name)).value());
            return std::make_shared<const Data>(recipe.make(plainWorkshop()));
        };
    }
    return [path = *folder_ / assetPath(Data::kind, recipe.name)] {
        auto data = decodeAsset<Data>(readBaked(path));
        if (!data) throw unusable(path, "damaged");
        return std::make_shared<const Data>(std::move(*data));
    };
}

template <class Data>
Asset<Data> Assets::load(const Recipe<Data>& recipe) {
    if (!recipe) return nullptr;
    if (witness_) witness_(Data::kind, &recipe);
    std::shared_ptr<const AssetRecord>& record = records_[{Data::kind, recipe.name}];
    if (!record) record = std::make_shared<const AssetRecord>(recipe.name, fetcherFor(recipe));
    return Asset<Data>(record);
}

// Here rather than in the header, where every scene file would compile them anew.
template Asset<ClipData> Assets::load(const Recipe<ClipData>&);
template Asset<FontData> Assets::load(const Recipe<FontData>&);
template Asset<MeshData> Assets::load(const Recipe<MeshData>&);
template Asset<NavMeshData> Assets::load(const Recipe<NavMeshData>&);
template Asset<ProbeGrid> Assets::load(const Recipe<ProbeGrid>&);
template Asset<SoundData> Assets::load(const Recipe<SoundData>&);
template Asset<TextureData> Assets::load(const Recipe<TextureData>&);

}  // namespace platform
