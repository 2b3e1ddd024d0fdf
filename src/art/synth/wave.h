#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "platform/core/random.h"

/// The synthesiser. Sources return a Wave that peaks at 1, `mix` lays waves out in time, and studio.h gives the result
/// its room and its loudness. Times are seconds, pitches are hertz and gains are linear.
namespace art::synth {

using platform::Random;

inline constexpr int sampleRate = 44100;
inline constexpr float samplePeriod = 1.0f / sampleRate;
inline constexpr float fullTurn = 2 * platform::pi;

/// Fed to whatever rings, so that it never dies away into denormal numbers, which are very slow.
inline constexpr float noiseFloor = 1e-15f;

using Wave = std::vector<float>;

inline std::size_t samplesIn(float seconds) {
    return std::size_t(double(seconds) * sampleRate + 0.5);
}
inline float secondsOf(const Wave& wave) {
    return float(wave.size()) * samplePeriod;
}

/// A value that changes in the course of a sound: straight lines through evenly spaced points.
class Curve {
public:
    Curve(float constant) : points_{constant} {}
    Curve(std::initializer_list<float> points) : points_(points) {}

    /// `progress` runs from 0 to 1.
    float at(float progress) const;
    float at(std::size_t sample, const Wave& of) const { return at(float(sample) / float(of.size())); }
    Curve times(float factor) const;

private:
    std::vector<float> points_;
};

/// Smooth randomness between -1 and 1 that finds a new goal `hz` times a second.
class Drift {
public:
    Drift(Random& dice, float hz);
    /// The value one sample later.
    float next();

private:
    Random dice_;
    float step_, from_, to_, progress_ = 0;
};

struct Layer {
    float at;
    float gain;
    Wave wave;
};

/// Mixes `wave` into `track`, which grows as needed.
void add(Wave& track, float at, float gain, const Wave& wave);
Wave mix(std::initializer_list<Layer> layers);

float peakOf(const Wave& wave);
Wave normalized(Wave wave);
Wave shaped(Wave wave, const Curve& level);
/// Equal-power fades: two unrelated waves that overlap by their fades keep a steady loudness.
Wave faded(Wave wave, float in, float out);
/// Falls by 60 dB from start to end.
Wave decaying(Wave wave);
/// Swells and sinks at random, about `hz` times a second; at `depth` 1 it sinks to nothing.
Wave fluttering(Random& dice, Wave wave, float hz, float depth);
Wave reversed(Wave wave);
/// Overdriven: a `drive` of 1 thickens, 5 tears.
Wave driven(Wave wave, float drive);

}  // namespace art::synth
