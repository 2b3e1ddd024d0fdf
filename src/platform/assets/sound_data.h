#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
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
/// The number of frames that packed samples hold, read from their head without unpacking them.
std::size_t packedFrames(const std::vector<std::uint8_t>& packed);

/// A recording. Only those with one channel can be placed in space. A recipe fills `samples`; a sound loaded from the
/// bake keeps them packed, and unpacks them only for whoever asks, so that it is small beside a device's copy and its
/// length is known without unpacking.
struct SoundData {
    static constexpr std::string_view kind = "sound";

    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;  ///< interleaved, as a recipe makes them; empty in a loaded sound
    std::vector<std::uint8_t> packed;   ///< a loaded sound's samples, packed; empty in one a recipe made

    std::size_t frames() const {
        return packed.empty() ? samples.size() / std::size_t(channels) : packedFrames(packed);
    }
    float seconds() const { return float(frames()) / float(sampleRate); }
    /// Every sample, interleaved, whether made or loaded: a copy that the caller keeps only while it needs it.
    /// Throws std::out_of_range if the packed bytes are damaged.
    std::vector<std::int16_t> unpacked() const { return packed.empty() ? samples : unpackedSamples(packed, channels); }

    void transfer(ArchiveWriter& archive) const {
        archive(sampleRate, channels, packed.empty() ? packedSamples(samples, channels) : packed);
    }
    void transfer(ArchiveReader& archive) {
        archive(sampleRate, channels, packed);
        if (channels != 1 && channels != 2) throw std::out_of_range("a sound has one or two channels");
        samples.clear();
        packedFrames(packed);
    }
};

using SoundRecipe = Recipe<SoundData>;

}  // namespace platform
