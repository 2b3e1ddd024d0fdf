/*
 * Makes noises and machine sounds from three sources: white noise, an oscillator with a chosen
 * wave shape, and grains scattered in time. These go through filters, and most of the sustained
 * sounds end in `played`, which applies the level curve, normalizes and then fades the ends.
 * Larger sounds are layered from smaller ones, as rustling is from air and crackle.
 */
#include "art/synth/noises.h"

#include <array>
#include <cmath>

#include "art/synth/filter.h"

namespace art::synth {
namespace {

/// Events at random moments, most of them faint, each made by `make` from a pitch near `hz`.
Wave scatter(Random& dice, float seconds, float rate, float hz, const Curve& level, auto make) {
    Wave track(samplesIn(seconds));
    // The gaps follow an exponential distribution with a mean of 1 / rate, so events clump and
    // thin out as independent ones do. At 260 a second a draw of 0.5 gives a gap of about 2.7 ms.
    // The first event falls at time 0.
    for (float time = 0; time < seconds; time -= std::log(1 - dice.unit()) / rate) {
        // Cubing makes strong events rare: a draw of 0.5 gives only 0.225, while one near 1 gives
        // nearly 1.1.
        const float strength = 0.1f + std::pow(dice.unit(), 3.0f);
        add(track, time, strength * level.at(time / seconds), make(hz * std::exp2(dice.spread(1.1f))));
    }
    return normalized(std::move(track));
}

/// An oscillator whose `shape` is given the phase in turns.
Wave oscillate(float seconds, const Curve& hz, auto shape) {
    Wave wave(samplesIn(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        wave[i] = shape(float(phase));
        phase += hz.at(i, wave) * samplePeriod;
        // One subtraction is enough as long as `hz` stays below the sample rate.
        if (phase >= 1) phase -= 1;
    }
    return wave;
}

Wave played(Wave wave, const Curve& level) {
    // The fades come last, so the ends are brought to rest whatever the level curve does there.
    return faded(normalized(shaped(std::move(wave), level)), 0.004f, 0.008f);
}

}  // namespace

Wave whiteNoise(Random& dice, float seconds) {
    Wave wave(samplesIn(seconds));
    for (float& sample : wave) sample = dice.spread(1);
    return wave;
}

Wave air(Random& dice, float seconds, const Curve& hz, float q, const Curve& level) {
    return played(lowPassed(bandPassed(whiteNoise(dice, seconds), hz, q), hz.times(3)), level);
}

Wave burst(Random& dice, float seconds, const Curve& hz) {
    return decaying(lowPassed(bandPassed(whiteNoise(dice, seconds), hz, 0.6f), hz.times(4)));
}

Wave crackle(Random& dice, float seconds, float rate, float hz, const Curve& level) {
    return scatter(dice, seconds, rate, hz, level, [&dice](float pitch) {
        // The grain lasts twelve cycles and 3 ms more, so lower ones are longer: 6 ms at 4000 Hz.
        return decaying(bandPassed(whiteNoise(dice, 0.003f + 12 / pitch), pitch, 2.5f));
    });
}

Wave rustle(Random& dice, float seconds, float hz, const Curve& level) {
    return mix({{0, 1, fluttering(dice, air(dice, seconds, hz, 0.6f, level), 28, 0.75f)},
                {0, 0.3f, crackle(dice, seconds, 260, hz * 1.8f, level)}});
}

Wave bubble(float hz) {
    const float seconds = 0.025f + 55 / hz;
    return decaying(oscillate(seconds, {hz, hz * 1.9f}, [](float phase) { return std::sin(fullTurn * phase); }));
}

Wave bubbles(Random& dice, float seconds, float rate, float hz, const Curve& level) {
    return scatter(dice, seconds, rate, hz, level, bubble);
}

Wave sine(float seconds, const Curve& hz, const Curve& level) {
    return played(oscillate(seconds, hz, [](float phase) { return std::sin(fullTurn * phase); }), level);
}

Wave hum(float seconds, const Curve& hz, float brightness, const Curve& level) {
    // The sine passes 0.6 for only about 30% of a turn, so the result is a lopsided, nearly square
    // pulse. That gives it even as well as odd overtones, and also a constant offset, which the
    // high-pass at 40 Hz takes out.
    const auto saturatedIron = [](float phase) { return std::tanh(14 * (std::sin(fullTurn * phase) - 0.6f)); };
    return played(highPassed(lowPassed(oscillate(seconds, hz, saturatedIron), brightness), 40), level);
}

Wave engine(Random& dice, float seconds, const Curve& rate, const Curve& level) {
    // Unequal strengths repeat every four firings, which puts a slower beat under the firing rate:
    // 6.5 a second when `rate` is 26.
    constexpr std::array cylinders{1.0f, 0.62f, 0.88f, 0.45f};
    Wave firings, tappets;
    std::size_t count = 0;
    for (float time = 0; time < seconds; time += (1 + dice.spread(0.04f)) / rate.at(time / seconds)) {
        const float strength = cylinders[count++ % cylinders.size()] * dice.between(0.8f, 1);
        Wave firing = decaying(whiteNoise(dice, 0.035f));
        // This must come before the 83 Hz thump is added to `firing`, so that the tappets get the
        // bare noise.
        add(tappets, time + 0.006f, strength, firing);
        add(firing, 0, 0.9f, sine(0.006f, 83));
        add(firings, time, strength, firing);
    }
    // Each band is normalized by itself, so these gains set the balance however much energy the
    // firings hold in it.
    const Wave exhaust = mix({{0, 0.65f, normalized(bandPassed(firings, 95, 2.5f))},
                              {0, 0.7f, normalized(bandPassed(firings, 230, 4))},
                              {0, 0.45f, normalized(bandPassed(firings, 520, 3))},
                              {0, 0.16f, normalized(bandPassed(tappets, 2300, 2))}});
    // The cutoff follows the speed: 26 firings a second open it to 2340 Hz, 110 to 9900 Hz.
    return played(lowPassed(driven(exhaust, 2), rate.times(90)), level);
}

}  // namespace art::synth
