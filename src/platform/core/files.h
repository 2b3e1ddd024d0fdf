#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

enum class Durability { cached, onDisk };

/// Writes beside `path` and renames, so that a reader finds the old file or the new one and never half of either.
/// Makes the folder if need be. False when it could not be written.
[[nodiscard]] bool replaceFile(const std::filesystem::path& path, std::string_view bytes,
                               Durability durability = Durability::cached);

/// Where the bake puts its work: "baked", beside the folder that holds the running program.
std::filesystem::path bakedFolderBesideProgram();
/// The file of the running program.
std::filesystem::path programPath();

}  // namespace platform
