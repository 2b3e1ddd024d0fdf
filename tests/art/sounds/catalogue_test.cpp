/*
 * Cooks the catalogue of sounds and holds the samples to rules about level, ends, loops, names and
 * channels. The recipes' integer samples become one list of floats per channel in cook, and
 * catalogue keeps the results for the tests to share. Whether a sound loops is decided by its name
 * alone: loops are tested at their seam, and the others for starting and ending quietly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <numeric>
#include <set>
#include <span>

#include "art/sounds/sounds.h"
#include "platform/assets/workshop.h"

namespace {

using platform::SoundData;
using Samples = std::vector<float>;

struct Recording {
    std::string name;
    int sampleRate;
    std::vector<Samples> channels;

    // A loop without this ending in its name would be held to the rules for sounds played once.
    bool loops() const { return name.ends_with("_loop"); }
};

Recording cook(const platform::SoundRecipe& recipe) {
    const SoundData sound = recipe.make(platform::Workshop{});
    Recording recording{recipe.name, sound.sampleRate, std::vector<Samples>(sound.channels)};
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        // Channels are interleaved: in stereo, samples 0, 2, 4 belong to the first and 1, 3, 5 to
        // the second. Dividing by 32768 brings 16-bit values into the range from -1 to just under
        // 1.
        recording.channels[i % sound.channels].push_back(float(sound.samples[i]) / 32768);
    }
    return recording;
}

/// Every sound, cooked once for all the tests and on several threads, as the bake does it.
const std::vector<Recording>& catalogue() {
    static const auto cooked = [] {
        constexpr std::size_t cookCount = 4;
        const auto recipes = art::sounds::all();
        // Sized before the threads start, so each one writes to elements of its own and no lock is
        // needed.
        std::vector<Recording> recordings(recipes.size());
        std::vector<std::future<void>> cooks;
        for (std::size_t first = 0; first < cookCount; ++first) {
            // The starting index is captured by value because the loop goes on changing it while
            // the threads run.
            cooks.push_back(std::async(std::launch::async, [&, first] {
                // The work is dealt out in turn: the second thread cooks recipes 1, 5, 9 and so
                // on.
                for (std::size_t i = first; i < recipes.size(); i += cookCount) recordings[i] = cook(recipes[i]);
            }));
        }
        // Waits for the threads, which write into the local recordings, and passes on any
        // exception from a recipe.
        for (auto& finished : cooks) finished.get();
        return recordings;
    }();
    return cooked;
}

float peak(std::span<const float> samples) {
    // The projection only guides the comparison. The sample comes back with its sign, hence the
    // outer abs. The span must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

float strength(std::span<const float> samples) {
    // The root mean square, summed in double because of the 0.0 it starts from.
    return float(
        std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / double(samples.size())));
}

TEST(SoundCatalogue, EverySoundIsAudibleUnclippedAndCentred) {
    for (const Recording& sound : catalogue()) {
        SCOPED_TRACE(sound.name);
        for (const Samples& samples : sound.channels) {
            ASSERT_GT(samples.size(), 2000u);
            EXPECT_GT(strength(samples), 0.005f);
            EXPECT_LT(peak(samples), 0.9f);
            // A mean away from zero would make a click where the sound starts or stops.
            EXPECT_NEAR(std::reduce(samples.begin(), samples.end(), 0.0) / double(samples.size()), 0, 0.001);
        }
    }
}

TEST(SoundCatalogue, WhatIsPlayedOnceStartsAndEndsAtRest) {
    for (const Recording& sound : catalogue()) {
        if (sound.loops()) continue;
        for (const Samples& samples : sound.channels) {
            EXPECT_EQ(samples.front(), 0) << sound.name;
            // The last 64 samples are about 1.5 milliseconds.
            EXPECT_LT(peak(std::span(samples).last(64)), 0.001f) << sound.name;
        }
    }
}

// Headphones show what half the rate would lose, and a long decay kept past hearing keeps its source playing.
TEST(SoundCatalogue, EverySoundKeepsTheFullRateAndEndsOnceItFallsSixtyDecibelsUnderItsPeak) {
    for (const Recording& sound : catalogue()) {
        EXPECT_EQ(sound.sampleRate, 44100) << sound.name;
        if (sound.loops()) continue;
        // A twentieth of a second, 2205 samples.
        const std::size_t window = 44100 / 20;
        float loudest = 0;
        for (const Samples& samples : sound.channels) loudest = std::max(loudest, peak(samples));
        const std::size_t size = sound.channels[0].size();
        double energy = 0;
        std::size_t lastHeard = 0;
        for (std::size_t i = 0; i < size; ++i) {
            for (const Samples& samples : sound.channels) {
                // A running sum over the window: the new sample is added and the one that drops
                // out is subtracted. All channels must be equally long, as the first one's size is
                // used for them all.
                energy += double(samples[i]) * samples[i];
                if (i >= window) energy -= double(samples[i - window]) * samples[i - window];
            }
            // Sixty decibels are a factor of 1000 in amplitude and so a million in energy, hence
            // 1e-6.
            if (energy > 1e-6 * loudest * loudest * double(window * sound.channels.size())) lastHeard = i;
        }
        // The window still holds sound for up to 0.05 seconds after it has stopped, so the silence
        // itself may be a little longer than 0.08 suggests.
        EXPECT_LT(float(size - lastHeard) / 44100, 0.08f) << sound.name << " is silent at its end for so long";
    }
}

TEST(SoundCatalogue, LoopsNeitherClickNorDropOutAtTheSeam) {
    for (const Recording& sound : catalogue()) {
        if (!sound.loops()) continue;
        for (const Samples& samples : sound.channels) {
            // Offsets wrap round the loop: -1 is the last sample and 0 the first.
            const auto around = [&](int offset) { return samples[(samples.size() + offset) % samples.size()]; };
            // How sharply the wave turns at a sample: 0.1, 0.2, 0.3 gives 0, while 0.1, 0.2, 0.1
            // gives 0.2. A click shows as a bend much sharper than its surroundings.
            const auto bend = [&](int at) { return std::abs(around(at - 1) - 2 * around(at) + around(at + 1)); };
            float sharpestNearby = 1e-4f;
            // Starts at 2 to stay clear of the bends at -1 and 0, which reach across the seam and
            // are the ones being judged.
            for (int at = 2; at < 200; ++at) sharpestNearby = std::max({sharpestNearby, bend(at), bend(-at)});
            EXPECT_LE(std::max(bend(-1), bend(0)), 1.5f * sharpestNearby)
                << sound.name << " channel " << (&samples - &sound.channels[0]);

            if (sound.channels.size() == 1) continue;  // a clock or a tap is silent between its beats
            const std::size_t moment = sound.sampleRate / 2;
            // Half a second at either end must have at least a quarter of the whole loop's
            // strength, so a fade at the seam is caught.
            EXPECT_GT(strength(std::span(samples).first(moment)), strength(samples) / 4) << sound.name;
            EXPECT_GT(strength(std::span(samples).last(moment)), strength(samples) / 4) << sound.name;
        }
    }
}

TEST(SoundCatalogue, NoTwoSoundsShareANameOrARecording) {
    std::set<std::string> names;
    std::set<Samples> openings;
    for (const Recording& sound : catalogue()) {
        const Samples& samples = sound.channels[0];
        // The first half is compared, so two sounds that differ only in their later part still
        // count as the same.
        const auto middle = samples.begin() + std::ssize(samples) / 2;
        EXPECT_TRUE(names.insert(sound.name).second) << sound.name;
        EXPECT_TRUE(openings.emplace(samples.begin(), middle).second) << sound.name;
    }
}

TEST(SoundCatalogue, OnlyMusicAndAmbienceAreStereoSinceTheRestIsPlacedInSpace) {
    for (const Recording& sound : catalogue()) {
        if (sound.name.starts_with("music/") || sound.name.starts_with("ambience/")) continue;
        EXPECT_EQ(sound.channels.size(), 1u) << sound.name;
    }
}

TEST(SoundCatalogue, ARecipeGivesTheSameSoundEveryTime) {
    const auto recipe = art::sounds::caught();
    // Calls cook directly, since the shared catalogue would hand back the same recording twice.
    EXPECT_EQ(cook(recipe).channels, cook(recipe).channels);
}

}  // namespace
