#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/assets/recipe.h"

namespace platform {

/// A recording. Only those with one channel can be placed in space.
struct SoundData {
    static constexpr std::string_view kind = "sound";

    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;  ///< interleaved

    float seconds() const { return float(samples.size()) / float(sampleRate * channels); }
    void transfer(auto& archive) { archive(sampleRate, channels, samples); }
};

using SoundRecipe = Recipe<SoundData>;

}  // namespace platform
