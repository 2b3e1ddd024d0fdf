/*
 * Builds a picture or a sound as a complete file in memory, then writes it in one go; a failed
 * write is a FatalError.
 */
#include "platform/assets/export.h"

#include <stb_image_write.h>

#include "platform/assets/archive.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"

namespace platform {

namespace {

void write(const std::filesystem::path& path, std::string_view bytes) {
    if (!replaceFile(path, bytes)) throw FatalError("cannot write " + path.string());
}

}  // namespace

void writePng(const std::filesystem::path& path, const TextureData& picture) {
    std::string bytes;
    const auto collect = [](void* into, void* data, int size) {
        static_cast<std::string*>(into)->append(static_cast<const char*>(data), std::size_t(size));
    };
    // Four bytes a pixel; a stride of 0 means that the rows follow one another without gaps.
    stbi_write_png_to_func(collect, &bytes, picture.width, picture.height, 4, picture.pixels.data(), 0);
    write(path, bytes);
}

void writeWav(const std::filesystem::path& path, const SoundData& sound) {
    const std::vector<std::int16_t> samples = sound.unpacked();
    const auto dataSize = std::uint32_t(samples.size() * sizeof(std::int16_t));
    const auto frameSize = std::uint16_t(sound.channels * sizeof(std::int16_t));
    // The RIFF size counts what follows it: 4 bytes for WAVE, 8 + 16 for the format chunk and 8 to
    // open the data chunk make 36.
    constexpr std::uint32_t formatSize = 16, headerSize = 36;
    constexpr std::uint16_t uncompressed = 1, bitsPerSample = 16;

    ArchiveWriter file;
    file.bytes += "RIFF";
    file(headerSize + dataSize);
    file.bytes += "WAVEfmt ";
    // The archive writes each value at its type's width, so the types set the field sizes. Stereo
    // at 44100 gives frames of 4 bytes and 176400 bytes a second.
    file(formatSize, uncompressed, std::uint16_t(sound.channels), std::uint32_t(sound.sampleRate),
         std::uint32_t(sound.sampleRate * frameSize), frameSize, bitsPerSample);
    file.bytes += "data";
    file(dataSize);
    file.bytes.append(reinterpret_cast<const char*>(samples.data()), dataSize);
    write(path, file.bytes);
}

}  // namespace platform
