#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The whole file, or as much of its start as `most` bytes; nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path,
                                    std::size_t most = std::numeric_limits<std::size_t>::max());

enum class Durability { cached, onDisk };

/// Writes beside `path` and renames, so that a reader finds the old file or the new one and never half of either.
/// Makes the folder if need be. On disk, the folder is synced too, so that the new file outlives a power cut. False
/// when it could not be written.
[[nodiscard]] bool replaceFile(const std::filesystem::path& path, std::string_view bytes,
                               Durability durability = Durability::cached);
/// Removes the drafts of `path` that writes cut off by a kill or a power cut left beside it. A draft written in the
/// last minute is left, for another program may still be writing it.
void removeStaleDrafts(const std::filesystem::path& path);
/// Makes `copy` a second name of the file at `path` as it is now, or a copy of it where the file system has no such
/// names. Whatever `copy` was is replaced. False when neither could be made.
[[nodiscard]] bool keepAs(const std::filesystem::path& path, const std::filesystem::path& copy);

/// Where the bake puts its work: "baked", beside the folder that holds the running program.
std::filesystem::path bakedFolderBesideProgram();
/// The file of the running program.
std::filesystem::path programPath();

}  // namespace platform
