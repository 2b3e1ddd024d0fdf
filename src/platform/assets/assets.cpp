#include "platform/assets/assets.h"

#include <fmt/format.h>

#include "platform/assets/workshop.h"
#include "platform/core/files.h"
#include "platform/core/hash.h"

namespace platform {

namespace {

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

Assets::Assets(std::optional<std::filesystem::path> bakedFolder) : folder_(std::move(bakedFolder)) {}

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

}  // namespace platform
