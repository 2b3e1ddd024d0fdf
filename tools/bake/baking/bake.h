#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"

namespace baking {

struct BakeOptions {
    std::filesystem::path outFolder;
    std::filesystem::path cacheFolder;
    std::filesystem::path buildFolder;  ///< where the compiler ran, and so where relative source names start
    /// When the running program was built. What comes of sources that are newer is not cached.
    std::filesystem::file_time_type builtAt = std::filesystem::file_time_type::max();
    bool draft = false;
    /// Lights only the cells whose names contain this. The others keep what they have, or get unshadowed light.
    std::string only;
    int jobs = 1;
    std::FILE* terminal = nullptr;  ///< for the progress line
};

struct BakeReport {
    std::vector<std::string> cooked;    ///< the recipes that the cache could not spare, as "kind/name"
    std::vector<std::string> lit;       ///< likewise the cells
    std::vector<std::string> problems;  ///< one line each; all else has been baked
};

/// $VORMA_BAKE_CACHE, or else a folder beside `buildFolder`.
std::filesystem::path usualCacheFolder(const std::filesystem::path& buildFolder);

/// Writes all that the game loads. `defineGame` is given a fresh application, defines its scenes, and may load further
/// assets that no scene holds. Every scene is opened but never stepped, so a recipe is found only if it is loaded
/// while a scene or one of its templates is built. Throws when a scene cannot be built.
BakeReport bake(const std::function<void(platform::Application&)>& defineGame, const BakeOptions& options);

}  // namespace baking
