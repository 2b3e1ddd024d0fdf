/*
 * Keeps each result in a file named after its key, and lets errors of the file system pass, since
 * a lost entry only costs time.
 */
#include "baking/cache.h"

#include <fmt/format.h>

#include <chrono>

#include "platform/core/files.h"

namespace baking {

namespace fs = std::filesystem;

constexpr std::string_view entryExtension = ".cached";

fs::path Cache::pathOf(std::uint64_t key) const {
    return folder_ / fmt::format("{:016x}{}", key, entryExtension);
}

std::string Cache::read(std::uint64_t key) const {
    std::error_code ignored;
    // Marks the entry as used, because `prune` goes by this time. For a missing entry the error is
    // dropped and the read yields an empty string.
    fs::last_write_time(pathOf(key), fs::file_time_type::clock::now(), ignored);
    return platform::readFile(pathOf(key)).value_or("");
}

void Cache::write(std::uint64_t key, std::string_view bytes) const {
    std::ignore = platform::replaceFile(pathOf(key), bytes);
}

void Cache::prune() const {
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::weeks(2);
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, ignored)) {
        // Other files in the folder are left alone.
        if (entry.path().extension() == entryExtension && entry.last_write_time(ignored) < oldest) {
            fs::remove(entry.path(), ignored);
        }
    }
}

}  // namespace baking
