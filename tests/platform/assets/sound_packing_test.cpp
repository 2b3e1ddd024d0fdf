/*
 * Packs made-up signals, from no frames at all to noise over the full range, and checks that each
 * comes back unchanged, that the packs are small enough and that broken ones throw. `made` turns a
 * Signal into samples with the channels interleaved. These go either through encodeAsset and
 * decodeAsset as a whole sound, or straight through packedSamples and unpackedSamples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/assets/assets.h"
#include "platform/assets/sound_data.h"

namespace {

using platform::SoundData;

/// `frames` frames of `channels` channels, each sample made from its frame, its channel and a noise.
std::vector<std::int16_t> made(std::size_t frames, int channels, auto sample) {
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> noise(-32768, 32767);
    std::vector<std::int16_t> samples;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
            // A noise is drawn even for a signal that ignores it. The clamp comes before the
            // narrowing, where 32768 would otherwise turn into -32768.
            samples.push_back(std::int16_t(std::clamp(sample(double(frame), channel, noise(random)), -32768, 32767)));
        }
    }
    return samples;
}

// `sample` is given the frame, the channel and a noise over the whole 16-bit range, in that order.
struct Signal {
    const char* name;
    std::size_t frames;
    int channels;
    std::function<int(double, int, int)> sample;
};

// The tests below take entries 2 to 5 by their index, so a new signal belongs at the end.
const Signal signals[] = {
    {"nothing", 0, 1, [](double, int, int) { return 0; }},
    {"one frame", 1, 2, [](double, int, int) { return -32768; }},
    {"silence", 10000, 2, [](double, int, int) { return 0; }},
    {"a soft tone", 9001, 1, [](double t, int, int) { return int(900 * std::sin(t * 0.05)); }},
    {"a tone with its echo", 20000, 2,
     [](double t, int channel, int noise) { return int(12000 * std::sin(t * 0.031 + channel) + noise / 2000); }},
    {"loud noise", 5000, 1, [](double, int, int noise) { return noise; }},
    {"the extremes in turn", 4500, 1, [](double t, int, int) { return int(t) % 2 == 0 ? 32767 : -32768; }},
    {"opposite extremes", 4500, 2,
     [](double t, int channel, int) { return (int(t) + channel) % 2 == 0 ? 32767 : -32768; }},
    {"a click in silence", 8193, 2, [](double t, int channel, int) { return t == 4100 && channel == 1 ? -32768 : 0; }},
    {"one channel loud, one quiet", 6000, 2,
     [](double t, int channel, int noise) { return channel == 0 ? noise : int(40 * std::sin(t * 0.2)); }},
};

TEST(SoundPacking, EverySampleComesBackAsItWas) {
    for (const Signal& signal : signals) {
        SCOPED_TRACE(signal.name);
        const SoundData sound{.channels = signal.channels,
                              .samples = made(signal.frames, signal.channels, signal.sample)};
        const auto file = platform::encodeAsset(sound);
        const auto back = platform::decodeAsset<SoundData>(file);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->channels, sound.channels);
        EXPECT_TRUE(back->samples.empty()) << "a loaded sound holds its samples only packed";
        EXPECT_EQ(back->frames(), signal.frames);
        EXPECT_EQ(back->seconds(), sound.seconds());
        // The samples have to be compared through unpacked(), as the vector itself stays empty
        // after loading.
        EXPECT_EQ(back->unpacked(), sound.samples);
        // Saving works from the packed bytes alone, and has to give the same file byte for byte.
        EXPECT_EQ(platform::encodeAsset(*back), file) << "a loaded sound saved again";
    }
}

TEST(SoundPacking, AQuietOrSmoothSoundTakesFewBytesAndNoiseLittleMoreThanItsOwn) {
    // Unpacked, a sample takes 2 bytes, which is the measure for the limits below. The signal
    // needs at least one frame, or this divides by zero.
    const auto bytesPerSample = [](const Signal& signal) {
        const auto samples = made(signal.frames, signal.channels, signal.sample);
        return double(platform::packedSamples(samples, signal.channels).size()) / double(samples.size());
    };
    EXPECT_LT(bytesPerSample(signals[2]), 0.05) << "silence";
    EXPECT_LT(bytesPerSample(signals[3]), 0.6) << "a soft tone";
    EXPECT_LT(bytesPerSample(signals[4]), 1.1) << "a loud tone over a faint noise";
    // Noise leaves nothing to save, so the limit lets the packing add up to a tenth to the 2
    // bytes.
    EXPECT_LT(bytesPerSample(signals[5]), 2.2) << "loud noise";
}

TEST(SoundPacking, CutOrDamagedPacksAreRefusedNotMisread) {
    const auto samples = made(9000, 2, signals[4].sample);
    const std::vector<std::uint8_t> packed = platform::packedSamples(samples, 2);
    // Starts with an empty pack and goes up in steps of 97 bytes, which keeps the test quick while
    // the cuts fall at many different places.
    for (std::size_t size = 0; size < packed.size(); size += 97) {
        const std::vector<std::uint8_t> cut(packed.begin(), packed.begin() + std::ptrdiff_t(size));
        EXPECT_THROW(platform::unpackedSamples(cut, 2), std::out_of_range) << size;
    }
    std::vector<std::uint8_t> longer = packed;
    // All the bytes are still there, but the pack now claims more samples than they can hold. It
    // has to throw here too, and not return what it could read.
    longer[3] = 0x7f;
    EXPECT_THROW(platform::unpackedSamples(longer, 2), std::out_of_range) << "a length that the bytes cannot hold";
}

}  // namespace
