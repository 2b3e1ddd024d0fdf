/*
 * Draws a sound as a heat map of pitch against time with an outline of its loudness below. Each
 * column takes one windowed Fourier transform around the middle of its stretch of frames, looks up
 * a bin for each pitch row and colours it by decibels. The outline instead scans all the frames of
 * the column, so it also catches peaks that the window misses.
 */
#include "art/synth/spectrogram.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "art/synth/wave.h"

namespace art {
namespace {

using Spectrum = std::vector<std::complex<float>>;

constexpr int windowSize = 1024;
constexpr float lowestHz = 40, highestHz = 16000, rangeDecibels = 90;

// Works in place, and the number of values must be a power of two.
void fourierTransform(Spectrum& values) {
    const std::size_t size = values.size();
    // Puts the values in bit-reversed order by counting `mirrored` up from its top bit. The test
    // swaps each pair once: of 8 values, 1 and 4 change places at i = 1 and are left alone at i =
    // 4.
    for (std::size_t i = 1, mirrored = 0; i < size; ++i) {
        std::size_t bit = size / 2;
        for (; mirrored & bit; bit /= 2) mirrored ^= bit;
        mirrored ^= bit;
        if (i < mirrored) std::swap(values[i], values[mirrored]);
    }
    // Merges transforms of `half` values into ones twice as long, until one covers everything.
    for (std::size_t half = 1; half < size; half *= 2) {
        for (std::size_t k = 0; k < half; ++k) {
            const auto twist = std::polar(1.0f, -platform::pi * float(k) / float(half));
            for (std::size_t i = k; i < size; i += 2 * half) {
                const auto odd = values[i + half] * twist;
                values[i + half] = values[i] - odd;
                values[i] += odd;
            }
        }
    }
}

/// Of the first channel.
struct Heard {
    std::vector<std::int16_t> samples;
    int channels;

    float at(long frame) const {
        const long index = frame * channels;
        // Frames beyond either end read as silence, so windows may hang over the edges.
        return index >= 0 && index < long(samples.size()) ? float(samples[std::size_t(index)]) / 32768 : 0;
    }
};

Spectrum spectrumAround(const Heard& sound, long frame) {
    Spectrum values(windowSize);
    for (int i = 0; i < windowSize; ++i) {
        // This Hann window averages 1. With the factor 2 / windowSize, a full-scale sine centred
        // on a bin comes out with an amplitude of 1.
        const float window = 1 - std::cos(synth::fullTurn * float(i) / windowSize);
        values[i] = sound.at(frame + i - windowSize / 2) * window * 2 / windowSize;
    }
    fourierTransform(values);
    return values;
}

platform::Rgba8 heat(float amplitude) {
    static const synth::Curve red{0, 40, 170, 250, 255}, green{0, 10, 35, 150, 255}, blue{0, 90, 110, 30, 230};
    // Full scale gives 1 and 90 dB below it gives 0, so an amplitude of 0.001, at -60 dB, gives a
    // third. The tiny addend keeps the logarithm finite in silence.
    const float share = 1 + 20 * std::log10(amplitude + 1e-9f) / rangeDecibels;
    return {red.at(share), green.at(share), blue.at(share), 255};
}

}  // namespace

platform::TextureData spectrogram(const platform::SoundData& sound, int width, int height) {
    platform::TextureData picture(width, height);
    picture.repeats = false;
    const Heard heard{sound.unpacked(), sound.channels};
    const long frames = long(sound.frames());
    const int outlineRows = height / 6, pitchRows = height - outlineRows;
    for (int x = 0; x < width; ++x) {
        // One column's end is the next one's start, so no frame is skipped or counted twice.
        const long first = frames * x / width, end = frames * (x + 1) / width;
        const Spectrum spectrum = spectrumAround(heard, (first + end) / 2);
        for (int y = 0; y < pitchRows; ++y) {
            // Equal steps down are equal musical intervals: the top row is 16000 Hz and the middle
            // 800 Hz.
            const float hz = highestHz * std::pow(lowestHz / highestHz, float(y) / float(pitchRows));
            const long bin = std::lround(hz * windowSize / float(sound.sampleRate));
            // Bins from half the sample rate up only mirror the lower ones, so rows that high are
            // not drawn.
            if (bin < windowSize / 2) picture.at(x, y) = heat(std::abs(spectrum[bin]));
        }
        float peak = 0;
        for (long frame = first; frame < end; ++frame) peak = std::max(peak, std::abs(heard.at(frame)));
        // Rounding up gives even the faintest sound one row.
        for (int y = 0; y < int(std::ceil(peak * float(outlineRows))); ++y)
            picture.at(x, height - 1 - y) = {120, 200, 170, 255};
    }
    return picture;
}

}  // namespace art
