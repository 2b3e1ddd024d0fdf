#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include "baking/cache.h"

namespace baking {

/// Digests of source code, which tell when what it makes must be made again. Any thread may ask.
class SourceStamps {
public:
    /// Relative names are looked up from `buildFolder`. `builtAt` is when the running program was built.
    SourceStamps(std::filesystem::path buildFolder, std::filesystem::file_time_type builtAt)
        : buildFolder_(std::move(buildFolder)), builtAt_(builtAt) {}

    /// Covers the file, the project's headers that it includes, the files that implement those, and so on. A header is
    /// implemented by the .cpp of its name, and by each .cpp beside it that includes it and has no header of its own.
    /// Equal in two checkouts with the same code. Nothing when a file is missing or has changed since the build, for
    /// then it is not the code that runs.
    CacheKey of(std::string_view sourceFile);

private:
    struct Source {
        CacheKey digest;
        std::vector<std::filesystem::path> includes;
    };

    const Source& source(const std::filesystem::path& path);
    std::vector<std::filesystem::path> implementationOf(const std::filesystem::path& header);
    CacheKey stamp(const std::filesystem::path& path);

    std::filesystem::path buildFolder_;
    std::filesystem::file_time_type builtAt_;
    std::mutex mutex_;
    std::map<std::filesystem::path, Source> sources_;
    std::map<std::string, CacheKey, std::less<>> stamps_;
};

}  // namespace baking
