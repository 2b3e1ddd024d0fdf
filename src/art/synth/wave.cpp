/*
 * Holds the basic operations on waves: placing them in time, levelling, fading and bending them.
 * Functions that take a Wave by value change and return that copy, so calls can be chained with
 * moves. Most finish with `normalized`, but `add`, `shaped`, `faded` and `reversed` leave the peak
 * as it falls.
 */
#include "art/synth/wave.h"

#include <algorithm>
#include <cmath>

namespace art::synth {

// Needs at least one point. With {0.7, 1, 0.8, 0.1}, a progress of 0.5 gives place 1.5, halfway
// from 1 to 0.8, so 0.9.
float Curve::at(float progress) const {
    const float place = std::clamp(progress, 0.0f, 1.0f) * float(points_.size() - 1);
    const auto before = std::size_t(place);
    const std::size_t after = std::min(before + 1, points_.size() - 1);
    return points_[before] + (points_[after] - points_[before]) * (place - float(before));
}

Curve Curve::times(float factor) const {
    Curve scaled = *this;
    for (float& point : scaled.points_) point *= factor;
    return scaled;
}

Drift::Drift(Random& dice, float hz)
    : dice_(dice.next()), step_(hz * samplePeriod), from_(dice_.spread(1)), to_(dice_.spread(1)) {}

float Drift::next() {
    progress_ += step_;
    if (progress_ >= 1) {
        progress_ -= 1;
        from_ = to_;
        to_ = dice_.spread(1);
    }
    // The easing has no slope at either goal, so the value turns without a corner.
    return from_ + (to_ - from_) * progress_ * progress_ * (3 - 2 * progress_);
}

// A negative `at` counts as 0. `wave` must not be `track` itself, which is resized here.
void add(Wave& track, float at, float gain, const Wave& wave) {
    const std::size_t start = samplesIn(std::max(at, 0.0f));
    track.resize(std::max(track.size(), start + wave.size()));
    for (std::size_t i = 0; i < wave.size(); ++i) track[start + i] += gain * wave[i];
}

Wave mix(std::initializer_list<Layer> layers) {
    Wave track;
    for (const Layer& layer : layers) add(track, layer.at, layer.gain, layer.wave);
    return normalized(std::move(track));
}

float peakOf(const Wave& wave) {
    float peak = 0;
    for (const float sample : wave) peak = std::max(peak, std::abs(sample));
    return peak;
}

Wave normalized(Wave wave) {
    // The lower bound keeps a silent wave silent instead of dividing by zero.
    const float gain = 1 / std::max(peakOf(wave), 1e-9f);
    for (float& sample : wave) sample *= gain;
    return wave;
}

Wave shaped(Wave wave, const Curve& level) {
    for (std::size_t i = 0; i < wave.size(); ++i) wave[i] *= level.at(i, wave);
    return wave;
}

Wave faded(Wave wave, float in, float out) {
    const auto fade = [&wave](auto sample, float seconds) {
        const std::size_t length = std::min(samplesIn(seconds), wave.size());
        for (std::size_t i = 0; i < length; ++i) *sample++ *= std::sin(fullTurn / 4 * float(i) / float(length));
    };
    fade(wave.begin(), in);
    // Running backward from the end turns the same rise into a fade out.
    fade(wave.rbegin(), out);
    return wave;
}

Wave decaying(Wave wave) {
    // Double, because the factor per sample is so close to 1.
    const double fall = std::pow(0.001, 1.0 / double(wave.size()));
    double level = 1;
    for (float& sample : wave) sample *= float(level *= fall);
    return normalized(faded(std::move(wave), 0, 0.005f));
}

Wave fluttering(Random& dice, Wave wave, float hz, float depth) {
    Drift drift(dice, hz);
    for (float& sample : wave) {
        const float swell = 0.5f + 0.5f * drift.next();
        // At `depth` 0.5 the gain runs from 0.5 to 1; squaring the swell keeps it low for longer.
        sample *= 1 - depth + depth * swell * swell;
    }
    return normalized(std::move(wave));
}

Wave reversed(Wave wave) {
    std::ranges::reverse(wave);
    return wave;
}

Wave driven(Wave wave, float drive) {
    for (float& sample : wave) sample = std::tanh(sample * drive);
    return normalized(std::move(wave));
}

}  // namespace art::synth
