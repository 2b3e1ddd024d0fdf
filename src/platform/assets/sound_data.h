#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/assets/archive.h"
#include "platform/assets/recipe.h"

namespace platform {

/// Interleaved samples packed without loss: each block of frames is predicted from the frames before it, its channels
/// from each other, and what the prediction misses is written in as few bits as its size needs. The game's loops
/// keep about a third of their bytes this way, and its other sounds under half. Unpacking throws std::out_of_range on
/// bytes that no packing gave.
std::vector<std::uint8_t> packedSamples(const std::vector<std::int16_t>& samples, int channels);
std::vector<std::int16_t> unpackedSamples(const std::vector<std::uint8_t>& packed, int channels);

/// A recording. Only those with one channel can be placed in space.
struct SoundData {
    static constexpr std::string_view kind = "sound";

    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;  ///< interleaved

    float seconds() const { return float(samples.size()) / float(sampleRate * channels); }

    void transfer(ArchiveWriter& archive) const { archive(sampleRate, channels, packedSamples(samples, channels)); }
    void transfer(ArchiveReader& archive) {
        std::vector<std::uint8_t> packed;
        archive(sampleRate, channels, packed);
        if (channels != 1 && channels != 2) throw std::out_of_range("a sound has one or two channels");
        samples = unpackedSamples(packed, channels);
    }
};

using SoundRecipe = Recipe<SoundData>;

}  // namespace platform
