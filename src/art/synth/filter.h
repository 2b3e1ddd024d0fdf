#pragma once

#include "art/synth/wave.h"

namespace art::synth {

/// A two-pole state-variable filter, which stays stable however fast it is retuned.
class Filter {
public:
    /// Retuning is dear, and the ear cannot tell when it is done only once in this many samples.
    static constexpr std::size_t tuningInterval = 32;
    static constexpr float flat = 0.707f;  ///< the `q` that gives no resonant peak

    struct Output {
        float low, band, high;  ///< `band` has a gain of 1 at the tuned pitch
    };

    explicit Filter(float hz = 1000, float q = flat) { tune(hz, q); }
    void tune(float hz, float q = flat);

    Output next(float input) {
        const float high = (input + noiseFloor - (damping_ + gain_) * first_ - second_) * scale_;
        const float band = gain_ * high + first_;
        const float low = gain_ * band + second_;
        first_ = band + gain_ * high;
        second_ = low + gain_ * band;
        return {low, band * damping_, high};
    }

private:
    float gain_ = 0, damping_ = 0, scale_ = 0, first_ = 0, second_ = 0;
};

Wave lowPassed(Wave wave, const Curve& hz);
Wave highPassed(Wave wave, const Curve& hz);
Wave bandPassed(Wave wave, const Curve& hz, float q);

}  // namespace art::synth
