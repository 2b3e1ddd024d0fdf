#include "art/synth/studio.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/synth/filter.h"
#include "platform/core/hash.h"

namespace art::synth {
namespace {

using platform::SoundData;
using platform::SoundRecipe;
using Channels = std::vector<Wave>;

constexpr float ceiling = 0.89f;
constexpr float mostLimiting = 2.2f;    ///< peaks are pressed down by no more than this factor
constexpr float longestAtFullRate = 3;  ///< seconds, with the room's whole decay
constexpr float inaudible = 0.0007f;

struct Format {
    Loudness loudness;
    Room room;
    bool halfRate = false;
    float loopSeconds = 0;  ///< 0 for a sound that is played once
};

Wave folded(const Wave& wave, float seconds) {
    Wave loop(samplesIn(seconds / 2) * 2);
    for (std::size_t i = 0; i < wave.size(); ++i) loop[i % loop.size()] += wave[i];
    return loop;
}

float loudnessOf(const Wave& wave) {
    const Wave heard = highPassed(wave, 140);
    const std::size_t window = samplesIn(0.2f);
    double energy = 0, most = 1e-12;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        energy += double(heard[i]) * heard[i];
        if (i >= window) energy -= double(heard[i - window]) * heard[i - window];
        most = std::max(most, energy);
    }
    return float(std::sqrt(most / double(window)));
}

void level(Channels& channels, Loudness loudness) {
    float gain = 1e9f;
    for (const Wave& wave : channels) {
        const float wanted = std::pow(10.0f, float(loudness) / 20) / loudnessOf(wave);
        gain = std::min({gain, wanted, ceiling * mostLimiting / peakOf(wave)});
    }
    for (Wave& wave : channels) wave = shaped(std::move(wave), gain);
}

/// Ducks just before each peak that would pass the ceiling, and recovers after it.
void limit(Wave& wave, bool loops) {
    Wave cut(wave.size());
    for (std::size_t i = 0; i < wave.size(); ++i) cut[i] = 1 - ceiling / std::max(std::abs(wave[i]), ceiling);
    const auto spread = [loops](auto first, auto last, float seconds) {
        float held = 0;
        for (int lap = 0; lap < (loops ? 2 : 1); ++lap) {
            for (auto at = first; at != last; ++at) *at = held = std::max(*at, held - samplePeriod / seconds);
        }
    };
    spread(cut.begin(), cut.end(), 0.04f);
    spread(cut.rbegin(), cut.rend(), 0.004f);
    for (std::size_t i = 0; i < wave.size(); ++i) wave[i] *= 1 - cut[i];
}

/// Every other sample, after a windowed-sinc filter that reads round the ends.
Wave halved(const Wave& wave) {
    std::array<float, 10> taps;
    for (std::size_t t = 0; t < taps.size(); ++t) {
        const float angle = platform::pi * float(2 * t + 1);
        taps[t] = std::sin(angle / 2) / angle * (0.54f + 0.46f * std::cos(angle / float(2 * taps.size())));
    }
    const std::size_t size = wave.size();
    const auto at = [&](std::size_t i) { return wave[i < size ? i : i - size]; };
    Wave half(size / 2);
    for (std::size_t i = 0; i < half.size(); ++i) {
        half[i] = wave[2 * i] / 2;
        for (std::size_t t = 0; t < taps.size(); ++t) {
            const std::size_t reach = 2 * t + 1;
            half[i] += taps[t] * (at(2 * i + reach) + at(2 * i + size - reach));
        }
    }
    return half;
}

/// Cuts the tail where it can no longer be heard, and brings both ends to rest.
void closeEnds(Channels& channels) {
    std::size_t length = 0;
    for (const Wave& wave : channels) {
        const auto last = std::find_if(wave.rbegin(), wave.rend(), [](float s) { return std::abs(s) > inaudible; });
        length = std::max(length, std::size_t(wave.rend() - last));
    }
    for (Wave& wave : channels) {
        wave.resize(length);
        wave = faded(std::move(wave), 0.0004f, 0.02f);
    }
}

SoundData interleaved(const Channels& channels, int rate) {
    SoundData sound{.sampleRate = rate, .channels = int(channels.size())};
    sound.samples.reserve(channels.size() * channels[0].size());
    for (std::size_t i = 0; i < channels[0].size(); ++i) {
        for (const Wave& wave : channels) sound.samples.push_back(std::int16_t(std::lround(wave[i] * 32767)));
    }
    return sound;
}

SoundData master(Random& dice, Channels channels, const Format& format) {
    const bool loops = format.loopSeconds > 0;
    for (Wave& wave : channels) {
        wave = highPassed(inRoom(dice, std::move(wave), format.room), 32);
        if (loops) wave = folded(wave, format.loopSeconds);
    }
    level(channels, format.loudness);
    const bool halfRate = format.halfRate || secondsOf(channels[0]) > longestAtFullRate;
    for (Wave& wave : channels) {
        if (halfRate) wave = halved(wave);
        limit(wave, loops);
    }
    if (!loops) closeEnds(channels);
    return interleaved(channels, halfRate ? sampleRate / 2 : sampleRate);
}

Channels channelsOf(Wave wave) {
    return {std::move(wave)};
}
Channels channelsOf(Stereo stereo) {
    return {std::move(stereo.left), std::move(stereo.right)};
}

SoundRecipe record(std::string name, const Format& format, auto perform, std::source_location where) {
    if (format.loopSeconds > 0) name += "_loop";
    const auto make = [seed = platform::digest(name), format, perform = std::move(perform)] {
        Random dice(seed);
        return master(dice, channelsOf(perform(dice)), format);
    };
    return {std::move(name), make, where};
}

}  // namespace

void Stereo::add(float at, float gain, float pan, const Wave& wave) {
    const float angle = (pan + 1) * platform::pi / 4;
    synth::add(left, at, gain * std::cos(angle), wave);
    synth::add(right, at, gain * std::sin(angle), wave);
}

SoundRecipe effect(std::string name, Loudness loudness, const Room& room, Performance perform,
                   std::source_location where) {
    return record(std::move(name), {loudness, room}, std::move(perform), where);
}

SoundRecipe effectLoop(std::string name, Loudness loudness, const Room& room, float seconds, Performance perform,
                       std::source_location where) {
    return record(std::move(name), {loudness, room, true, seconds}, std::move(perform), where);
}

SoundRecipe piece(std::string name, Loudness loudness, const Room& room, StereoPerformance perform,
                  std::source_location where) {
    return record(std::move(name), {loudness, room, true}, std::move(perform), where);
}

SoundRecipe pieceLoop(std::string name, Loudness loudness, const Room& room, float seconds, StereoPerformance perform,
                      std::source_location where) {
    return record(std::move(name), {loudness, room, true, seconds}, std::move(perform), where);
}

std::vector<SoundRecipe> takes(int count, const std::string& name, Loudness loudness, const Room& room,
                               const Performance& perform, std::source_location where) {
    std::vector<SoundRecipe> recipes;
    for (int take = 1; take <= count; ++take) {
        recipes.push_back(effect(name + "_" + std::to_string(take), loudness, room, perform, where));
    }
    return recipes;
}

}  // namespace art::synth
