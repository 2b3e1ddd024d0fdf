#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/assets/assets.h"

namespace baking {

/// A digest of all that a result depends on, or nothing when that is not known.
using CacheKey = std::optional<std::uint64_t>;

/// Results of earlier bakes, one file a key. Several bakes may use one folder at once. It is only ever a saving: a
/// damaged entry counts as missing, and one that cannot be written is done without.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    template <class T>
    std::optional<T> find(CacheKey key) const {
        return key ? platform::decodeAsset<T>(read(*key)) : std::nullopt;
    }
    void keep(CacheKey key, const auto& value) const {
        if (key) write(*key, platform::encodeAsset(value));
    }
    /// Removes the entries that no bake has used for a fortnight.
    void prune() const;

private:
    std::filesystem::path pathOf(std::uint64_t key) const;
    std::string read(std::uint64_t key) const;
    void write(std::uint64_t key, std::string_view bytes) const;

    std::filesystem::path folder_;
};

}  // namespace baking
