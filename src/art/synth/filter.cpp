/*
 * Each call runs a whole wave through one fresh filter, in order because two states carry over
 * between samples, and keeps one of its three outputs.
 */
#include "art/synth/filter.h"

#include <algorithm>
#include <cmath>

namespace art::synth {
namespace {

Wave filtered(Wave wave, const Curve& hz, float q, float Filter::Output::*output) {
    Filter filter;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        if (i % Filter::tuningInterval == 0) filter.tune(hz.at(i, wave), q);
        wave[i] = filter.next(wave[i]).*output;
    }
    return wave;
}

}  // namespace

void Filter::tune(float hz, float q) {
    // The clamp keeps the tangent finite and positive: at 0.45 of the sample rate it is about 6.3,
    // and towards half the rate it would grow without limit.
    gain_ = std::tan(platform::pi * std::clamp(hz * samplePeriod, 1e-4f, 0.45f));
    damping_ = 1 / q;
    scale_ = 1 / (1 + gain_ * (gain_ + damping_));
}

Wave lowPassed(Wave wave, const Curve& hz) {
    return filtered(std::move(wave), hz, Filter::flat, &Filter::Output::low);
}

Wave highPassed(Wave wave, const Curve& hz) {
    return filtered(std::move(wave), hz, Filter::flat, &Filter::Output::high);
}

Wave bandPassed(Wave wave, const Curve& hz, float q) {
    return filtered(std::move(wave), hz, q, &Filter::Output::band);
}

}  // namespace art::synth
