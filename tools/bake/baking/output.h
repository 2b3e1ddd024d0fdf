#pragma once

#include <filesystem>
#include <mutex>
#include <set>

#include "platform/assets/assets.h"

namespace baking {

/// The baked folder, from which the game loads. Any thread may use it.
class Output {
public:
    /// Throws a FatalError when the folder cannot be made or written to.
    explicit Output(std::filesystem::path folder);

    /// Writes an encoded asset unless the file holds just that. Throws a FatalError when it cannot.
    void write(std::string_view kind, std::string_view name, std::string_view bytes);
    template <class Data>
    void write(const platform::Recipe<Data>& recipe, const Data& data) {
        write(Data::kind, recipe.name, platform::encodeAsset(data));
    }
    /// Nothing when it is missing or damaged.
    template <class Data>
    std::optional<Data> read(const platform::Recipe<Data>& recipe) const {
        return platform::decodeAsset<Data>(bytesOf(Data::kind, recipe.name));
    }
    /// Removes the baked files that this bake has not written. Files that no bake made are left alone.
    void removeStale() const;

private:
    std::string bytesOf(std::string_view kind, std::string_view name) const;

    std::filesystem::path folder_;
    std::mutex mutex_;
    std::set<std::filesystem::path> written_;
};

}  // namespace baking
