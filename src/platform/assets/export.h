#pragma once

#include <filesystem>

#include "platform/assets/sound_data.h"
#include "platform/assets/texture_data.h"

/// Assets as files that a person can open. Both throw a FatalError when the file cannot be written.
namespace platform {

void writePng(const std::filesystem::path& path, const TextureData& picture);
void writeWav(const std::filesystem::path& path, const SoundData& sound);

}  // namespace platform
