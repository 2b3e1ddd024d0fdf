/*
 * Checks the tools that sounds are made with: the reading of scores, the levelling of effects and
 * the drawing of spectrograms. The last two work on a plain sine from tone, whose right level and
 * pitch are known beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/synth/instruments.h"
#include "art/synth/noises.h"
#include "art/synth/spectrogram.h"
#include "art/synth/studio.h"
#include "platform/assets/workshop.h"

namespace art::synth {
namespace {

constexpr Room dry{0.01f, 0.1f, 5000, 0};

platform::SoundData tone(float hz, float gain, Loudness loudness) {
    return effect("tone", loudness, dry, [=](Random&) { return shaped(sine(1, hz), gain); }).make(platform::Workshop{});
}

TEST(Score, ReadsPitchesLengthsAndRests) {
    const auto notes = score("A4:2 C#5 | -:1.5 Bb2:0.5");
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_NEAR(notes[0].hz, 440, 0.01);
    EXPECT_NEAR(notes[1].hz, 554.37, 0.01);
    EXPECT_NEAR(notes[2].hz, 116.54, 0.01);
    // A4 takes beats 0 to 2, C#5 has no length and so takes one, and the rest takes 1.5 without
    // becoming a note, which puts Bb2 at 4.5.
    EXPECT_EQ(notes[1].beat, 2);
    EXPECT_EQ(notes[2].beat, 4.5f);
    EXPECT_EQ(notes[2].beats, 0.5f);
}

TEST(Studio, LevelsToTheLoudnessAskedForHoweverStrongThePerformance) {
    for (const float gain : {0.01f, 30.0f}) {
        for (const Loudness loudness : {Loudness::faint, Loudness::violent}) {
            const auto samples = tone(1000, gain, loudness).samples;
            // Taken from the middle of the tone, away from its start and end.
            const float peak = *std::max_element(samples.begin() + 10000, samples.begin() + 20000);
            // A sine's strength is its peak divided by the root of 2, and Loudness holds decibels:
            // a peak of 0.1414 gives 0.1, which is -20.
            EXPECT_NEAR(20 * std::log10(peak / 32768 / std::sqrt(2.0f)), float(loudness), 0.2);
        }
    }
}

TEST(Spectrogram, ShowsAToneAtItsPitch) {
    const auto picture = spectrogram(tone(800, 1, Loudness::loud), 9, 120);
    int brightest = 0;
    for (int y = 0; y < 100; ++y) {
        if (picture.at(4, y).g > picture.at(4, brightest).g) brightest = y;
    }
    EXPECT_NEAR(brightest, 50, 1);  // 800 Hz is halfway from 40 Hz to 16 kHz, by octaves
}

}  // namespace
}  // namespace art::synth
