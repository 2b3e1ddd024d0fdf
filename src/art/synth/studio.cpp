/*
 * Turns a performance into a finished sound, wrapped in a recipe that does the work when it is
 * called. The performance's waves become one or two channels, which pass through the room, are
 * folded if they loop, brought to a common gain, limited and packed as 16-bit samples. Sounds that
 * play once also have their silent tail cut. The dice are seeded from the recipe's name and shared
 * by the performance and the room, so renaming a sound changes it.
 */
#include "art/synth/studio.h"

#include <algorithm>
#include <cmath>

#include "art/synth/filter.h"
#include "platform/core/hash.h"

namespace art::synth {
namespace {

using platform::SoundData;
using platform::SoundRecipe;
using Channels = std::vector<Wave>;

constexpr float ceiling = 0.89f;
constexpr float mostLimiting = 2.2f;  ///< peaks are pressed down by no more than this factor
constexpr float silence = 1e-6f;      ///< in power: 60 dB under the peak
constexpr float listeningWindow = 0.05f, fadeOut = 0.05f, seamLead = 0.02f;  ///< seconds

struct Format {
    Loudness loudness;
    Room room;
    float loopSeconds = 0;  ///< 0 for a sound that is played once
};

/// The loop point falls `seamLead` before the performance begins, so that a note struck at its start is not cut at
/// the seam into a click.
Wave folded(const Wave& wave, float seconds) {
    Wave loop(samplesIn(seconds / 2) * 2);
    const std::size_t lead = samplesIn(seamLead);
    // Whatever runs past the end wraps round and is added to the start, so the tail and its echoes
    // sound on across the seam. In a 4 second loop, a sample at 3.99 s lands at 0.01 s.
    for (std::size_t i = 0; i < wave.size(); ++i) loop[(i + lead) % loop.size()] += wave[i];
    return loop;
}

// The level of the loudest fifth of a second. A shorter sound is still divided by the full window,
// so it measures quieter than its own average.
float loudnessOf(const Wave& wave) {
    // The filtered copy serves only the measurement, so that deep rumble counts for little.
    const Wave heard = highPassed(wave, 140);
    const std::size_t window = samplesIn(0.2f);
    double energy = 0, most = 1e-12;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        energy += double(heard[i]) * heard[i];
        // Dropping the sample that leaves the window keeps a running sum, with no need to add up
        // each window afresh.
        if (i >= window) energy -= double(heard[i - window]) * heard[i - window];
        most = std::max(most, energy);
    }
    return float(std::sqrt(most / double(window)));
}

// All channels share the smallest gain that any of them allows, which keeps the balance between
// left and right.
void level(Channels& channels, Loudness loudness) {
    float gain = 1e9f;
    for (const Wave& wave : channels) {
        const float wanted = std::pow(10.0f, float(loudness) / 20) / loudnessOf(wave);
        // A loudness of -20 asks for a level of 0.1. The last term holds the raised peak to 0.89 *
        // 2.2, about 1.96, so that `limit` never has to press harder than `mostLimiting`.
        gain = std::min({gain, wanted, ceiling * mostLimiting / peakOf(wave)});
    }
    for (Wave& wave : channels) wave = shaped(std::move(wave), gain);
}

/// Ducks just before each peak that would pass the ceiling, and recovers after it.
void limit(Wave& wave, bool loops) {
    Wave cut(wave.size());
    // The share to take away: a sample of 1.78 needs 0.5, and one at or under the ceiling needs 0.
    for (std::size_t i = 0; i < wave.size(); ++i) cut[i] = 1 - ceiling / std::max(std::abs(wave[i]), ceiling);
    const auto spread = [loops](auto first, auto last, float seconds) {
        float held = 0;
        // In a loop, a peak near one end must also duck the other end. `held` carries over into
        // the second lap and so crosses the seam.
        for (int lap = 0; lap < (loops ? 2 : 1); ++lap) {
            // The cut fades in a straight line, a full one in `seconds`. Taking the maximum means
            // it is never less than the sample itself needs, so no peak slips past the ceiling.
            for (auto at = first; at != last; ++at) *at = held = std::max(*at, held - samplePeriod / seconds);
        }
    };
    spread(cut.begin(), cut.end(), 0.04f);
    // Running backwards makes the ducking begin up to 4 ms ahead of a peak, where an abrupt cut
    // would click.
    spread(cut.rbegin(), cut.rend(), 0.004f);
    for (std::size_t i = 0; i < wave.size(); ++i) wave[i] *= 1 - cut[i];
}

/// Cuts the tail once the level of the last `listeningWindow` stays 60 dB under the peak, then fades it out, so that
/// a long decay does not keep the sound playing in silence. Both ends come to rest.
void closeEnds(Channels& channels) {
    float peak = 0;
    for (const Wave& wave : channels) peak = std::max(peak, peakOf(wave));
    const std::size_t window = samplesIn(listeningWindow), size = channels[0].size();
    // The threshold is scaled to a sum over the window and all channels, so the running energy can
    // be compared with it without dividing.
    const double quiet = double(peak) * peak * silence * double(window * channels.size());
    const auto powerAt = [&](std::size_t i) {
        double power = 0;
        for (const Wave& wave : channels) power += double(wave[i]) * wave[i];
        return power;
    };
    double energy = 0;
    std::size_t length = 0;
    for (std::size_t i = 0; i < size; ++i) {
        energy += powerAt(i);
        if (i >= window) energy -= powerAt(i - window);
        // The last loud window decides, so a pause in the middle is kept.
        if (energy > quiet) length = i + 1;
    }
    for (Wave& wave : channels) {
        wave.resize(length);
        wave = faded(std::move(wave), 0.0004f, fadeOut);
    }
}

// The first channel's length stands for all, so the channels must be equally long.
SoundData interleaved(const Channels& channels) {
    SoundData sound{.sampleRate = sampleRate, .channels = int(channels.size())};
    sound.samples.reserve(channels.size() * channels[0].size());
    for (std::size_t i = 0; i < channels[0].size(); ++i) {
        // After limiting, samples stay within 0.89, or about 29163 here, which fits 16 bits.
        for (const Wave& wave : channels) sound.samples.push_back(std::int16_t(std::lround(wave[i] * 32767)));
    }
    return sound;
}

// The order matters. The room comes before folding so that its echoes wrap round the seam, and
// limiting follows the gain that raises the peaks. Each channel's room draws further from the same
// dice, so left and right get different walls.
SoundData master(Random& dice, Channels channels, const Format& format) {
    const bool loops = format.loopSeconds > 0;
    for (Wave& wave : channels) {
        wave = highPassed(inRoom(dice, std::move(wave), format.room), 32);
        if (loops) wave = folded(wave, format.loopSeconds);
    }
    level(channels, format.loudness);
    for (Wave& wave : channels) limit(wave, loops);
    // A loop keeps its exact length and gets no fades, which would leave a gap at the seam.
    if (!loops) closeEnds(channels);
    return interleaved(channels);
}

Channels channelsOf(Wave wave) {
    return {std::move(wave)};
}
Channels channelsOf(Stereo stereo) {
    return {std::move(stereo.left), std::move(stereo.right)};
}

SoundRecipe record(std::string name, const Format& format, auto perform, std::source_location where) {
    if (format.loopSeconds > 0) name += "_loop";
    // The seed is taken after the suffix is added and before `name` is moved away. Each call
    // starts new dice from it, so repeated calls begin from the same random sequence.
    const auto make = [seed = platform::digest(name), format, perform = std::move(perform)] {
        Random dice(seed);
        return master(dice, channelsOf(perform(dice)), format);
    };
    return {std::move(name), make, where};
}

}  // namespace

void Stereo::add(float at, float gain, float pan, const Wave& wave) {
    // A pan of -1 is fully left, 0 gives both sides 0.707 and 1 is fully right. The squares of the
    // two gains add up to 1, so the power stays even as a sound moves across.
    const float angle = (pan + 1) * platform::pi / 4;
    synth::add(left, at, gain * std::cos(angle), wave);
    synth::add(right, at, gain * std::sin(angle), wave);
}

SoundRecipe effect(std::string name, Loudness loudness, const Room& room, Performance perform,
                   std::source_location where) {
    // `loopSeconds` is left at 0, which marks the sound as played once.
    return record(std::move(name), {loudness, room}, std::move(perform), where);
}

SoundRecipe effectLoop(std::string name, Loudness loudness, const Room& room, float seconds, Performance perform,
                       std::source_location where) {
    return record(std::move(name), {loudness, room, seconds}, std::move(perform), where);
}

SoundRecipe piece(std::string name, Loudness loudness, const Room& room, StereoPerformance perform,
                  std::source_location where) {
    return record(std::move(name), {loudness, room}, std::move(perform), where);
}

SoundRecipe pieceLoop(std::string name, Loudness loudness, const Room& room, float seconds, StereoPerformance perform,
                      std::source_location where) {
    return record(std::move(name), {loudness, room, seconds}, std::move(perform), where);
}

std::vector<SoundRecipe> takes(int count, const std::string& name, Loudness loudness, const Room& room,
                               const Performance& perform, std::source_location where) {
    std::vector<SoundRecipe> recipes;
    for (int take = 1; take <= count; ++take) {
        // The number goes into the name and so into the seed, which is what makes takes of the
        // same performance differ.
        recipes.push_back(effect(name + "_" + std::to_string(take), loudness, room, perform, where));
    }
    return recipes;
}

}  // namespace art::synth
