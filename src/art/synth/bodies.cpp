/*
 * Struck, shaken and rubbed objects are simulated by exciting a bank of resonators with a force
 * signal. The public functions differ in the force they make: one blow, a dying series, a timed
 * train, stick and slip, or rough noise. They then pass it to resonate, which tunes the bank to
 * the body's pitch, ring and material and mixes in some of the bare force. The thud stands apart,
 * being a falling sine with noise and no resonators.
 */
#include "art/synth/bodies.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/synth/filter.h"
#include "art/synth/noises.h"

namespace art::synth {
namespace {

// Must stay a multiple of four, since the summing in `next` reads four modes at a time.
constexpr std::size_t modeCount = 32;
constexpr float highestMode = 15000;

// How a material spreads, damps and weights its modes. Ratios are relative to the lowest mode,
// whose frequency is the body's own.
struct Character {
    std::array<float, 5> firstRatios;
    float spacing;  ///< the ratio between neighbours among the modes above those
    float damping;  ///< a mode rings for ring / ratio^damping
    float tilt;     ///< and is as loud as 1 / ratio^tilt
    float contact;  ///< how much of the bare force is heard beside the ringing
};

// Indexed by the body's `stuff`, so the rows must keep the order of its values.
constexpr std::array<Character, 4> characters{{
    {{1, 1.52f, 2.13f, 2.71f, 3.4f}, 1.115f, 0.5f, 0.3f, 0.3f},     // wood
    {{1, 1.59f, 2.32f, 2.76f, 3.61f}, 1.1f, 0.35f, 0.12f, 0.25f},   // metal
    {{1, 1.012f, 2.41f, 2.45f, 4.37f}, 1.27f, 0.55f, 0.25f, 0.2f},  // glass
    {{1, 1.31f, 1.78f, 2.2f, 2.63f}, 1.11f, 0.3f, 0.15f, 0.7f},     // stone
}};

/// A bank of two-pole resonators, stored column by column so that they run side by side.
struct Modes {
    // Per mode: input gain, the two feedback factors and the last two outputs. Zeros throughout
    // make a silent mode.
    std::array<float, modeCount> gain{}, pull{}, drag{}, now{}, before{};

    // Advances the bank by one sample, so it must be called once for each sample, in order.
    float next(float force) {
        for (std::size_t m = 0; m < modeCount; ++m) {
            const float moved = gain[m] * force + pull[m] * now[m] - drag[m] * before[m];
            before[m] = now[m];
            now[m] = moved;
        }
        // Four running sums, added up at the end, let the additions go side by side; a single sum
        // would chain each one to the last.
        std::array<float, 4> sums{};
        for (std::size_t m = 0; m < modeCount; m += sums.size()) {
            for (std::size_t lane = 0; lane < sums.size(); ++lane) sums[lane] += now[m + lane];
        }
        return sums[0] + sums[1] + sums[2] + sums[3];
    }
};

Modes modesOf(Random& dice, const Body& body, const Character& character) {
    Modes modes;
    float ratio = 1;
    for (std::size_t m = 0; m < modeCount; ++m) {
        // Beyond the table each ratio grows from the one before: wood's sixth mode is 3.4 * 1.115,
        // about 3.79.
        ratio = m < character.firstRatios.size() ? character.firstRatios[m] : ratio * character.spacing;
        // The lowest mode is detuned far less than the others, because it carries the pitch that
        // the caller asked for.
        const float hz = body.hz * ratio * (1 + dice.spread(m == 0 ? 0.005f : 0.035f));
        // The modes left over keep their zeros and stay silent.
        if (hz > highestMode) break;
        // Higher modes die sooner: at ratio 4, wood's damping of 0.5 halves the ring.
        const float ring = body.ring / std::pow(ratio, character.damping) * dice.between(0.65f, 1.1f);
        // Chosen so that the mode has fallen to a thousandth after `ring` seconds. A positive ring
        // keeps the radius below 1, without which the mode would not die away.
        const float radius = std::pow(0.001f, samplePeriod / ring);
        const float angle = fullTurn * hz * samplePeriod;
        const float sign = dice.chance(0.5f) ? 1 : -1;
        // The sine cancels the resonator's own boost of low frequencies. Random signs keep the
        // modes from all pushing the same way at the first instant.
        modes.gain[m] = sign * dice.between(0.35f, 1) * std::sin(angle) / std::pow(ratio, character.tilt);
        modes.pull[m] = 2 * radius * std::cos(angle);
        modes.drag[m] = radius * radius;
    }
    return modes;
}

Wave resonate(Random& dice, const Body& body, Wave force) {
    const Character& character = characters[std::size_t(body.stuff)];
    Modes modes = modesOf(dice, body, character);
    // Silence is appended to the force so that the body can ring on after the last touch.
    force.resize(force.size() + samplesIn(body.ring));
    Wave ringing(force.size());
    for (std::size_t i = 0; i < force.size(); ++i) ringing[i] = modes.next(force[i] + noiseFloor);
    // Takes over the force's buffer, so it has to come after the loop that reads it.
    Wave contact = normalized(highPassed(std::move(force), body.hz));
    return faded(mix({{0, 1, normalized(std::move(ringing))}, {0, character.contact, std::move(contact)}}), 0, 0.01f);
}

/// The force of one blow: a push that is the shorter the harder the hammer, and the crunch of two rough faces meeting.
Wave blow(Random& dice, float hardness) {
    // Hardness 0 gives 250 Hz, 0.5 about 1770 and 1 gives 12500.
    const float cutoff = 250 * std::pow(50.0f, hardness);
    Wave force = decaying(whiteNoise(dice, 0.05f - 0.04f * hardness));
    // Added before the filter, which rounds this one-sample push into a softer or sharper knock.
    // It needs at least one sample of noise, so hardness must stay well under 1.25, where the
    // length reaches zero.
    force[0] += 5;
    return lowPassed(std::move(force), cutoff);
}

Wave blows(Random& dice, float seconds, const Curve& rate, const Curve& level, float unevenness) {
    Wave force;
    for (float time = 0; time < seconds;) {
        const float strength = level.at(time / seconds) * (1 - unevenness * dice.unit());
        add(force, time, strength, blow(dice, dice.between(0.75f, 0.95f)));
        // An unevenness of 0.8 lets a gap shrink to a fifth or grow to 1.8 times its nominal
        // length, and 0.08 barely shifts it. The rate must be positive for time to move forward.
        time += (1 + dice.spread(unevenness)) / rate.at(time / seconds);
    }
    return force;
}

}  // namespace

Wave strike(Random& dice, const Body& body, float hardness) {
    return resonate(dice, body, blow(dice, hardness));
}

Wave bounce(Random& dice, const Body& body, float gap, float hardness) {
    Wave force;
    float time = 0;
    // Losing 30 to 55 % each time, the blows number between five and ten. They are gathered into
    // one force, so the body still rings from one when the next lands.
    for (float strength = 1; strength > 0.03f; strength *= dice.between(0.45f, 0.7f)) {
        add(force, time, strength, blow(dice, hardness));
        time += gap;
        gap *= dice.between(0.55f, 0.8f);
    }
    return resonate(dice, body, std::move(force));
}

Wave rattle(Random& dice, const Body& body, float seconds, const Curve& rate, const Curve& level) {
    return resonate(dice, body, blows(dice, seconds, rate, level, 0.8f));
}

Wave ratchet(Random& dice, const Body& body, float seconds, const Curve& rate, const Curve& level) {
    return resonate(dice, body, blows(dice, seconds, rate, level, 0.08f));
}

// Strain builds at the given rate until it passes a limit, and then the faces slip and give one
// pulse. Slow drifts in speed and pressure keep the pulses from sounding like a steady tone.
Wave creak(Random& dice, const Body& body, float seconds, const Curve& rate, const Curve& level) {
    Wave force(samplesIn(seconds));
    Drift wander(dice, 9), grip(dice, 23), catching(dice, 5);
    float strain = 0, limit = 1;
    // Stops one short because a slip also writes to the next sample.
    for (std::size_t i = 0; i + 1 < force.size(); ++i) {
        // Now and then the faces catch, and the pitch breaks downward as a real hinge's does.
        const float caught = catching.next() > 0.55f ? 0.7f : 1;
        const float step = rate.at(i, force) * caught * (1 + 0.09f * wander.next()) * samplePeriod;
        const float pressure = level.at(i, force) * (1 + 0.45f * grip.next());
        force[i] += pressure * dice.spread(0.012f);
        strain += step;
        if (strain < limit) continue;
        strain -= limit;
        // The overshoot tells how early within the step the slip fell, and the pulse is split to
        // match: an overshoot of a quarter step puts 25 % here and 75 % on the next sample.
        // Without this, slips would snap to whole samples and roughen the pitch.
        const float early = std::min(strain / step, 1.0f);
        force[i] += pressure * early;
        force[i + 1] += pressure * (1 - early);
        limit = 1 + dice.spread(0.025f);
    }
    return resonate(dice, body, faded(lowPassed(std::move(force), 5500), 0.01f, 0.02f));
}

Wave scrape(Random& dice, const Body& body, float seconds, const Curve& level) {
    // The noise reaches nine times the body's pitch but at least 1800 Hz, so low bodies still
    // scrape: 175 Hz would give just 1575.
    Wave force = fluttering(dice, lowPassed(whiteNoise(dice, seconds), std::max(body.hz * 9, 1800.0f)), 70, 0.8f);
    return resonate(dice, body, faded(shaped(std::move(force), level), 0.01f, 0.02f));
}

Wave thud(Random& dice, float hz, float seconds) {
    Wave weight(samplesIn(seconds));
    float phase = 0;
    for (std::size_t i = 0; i < weight.size(); ++i) {
        weight[i] = std::sin(phase);
        // The pitch starts at 1.9 times hz and drops quickly: 70 Hz begins at 133 and is near 77
        // after 0.05 s. Adding up the phase keeps the wave unbroken while the frequency moves.
        phase += fullTurn * samplePeriod * hz * (1 + 0.9f * std::exp(-float(i) * samplePeriod * 45));
    }
    return mix({{0, 1, decaying(std::move(weight))},
                {0, 0.7f, decaying(lowPassed(whiteNoise(dice, seconds * 0.7f), {hz * 9, hz * 3}))}});
}

}  // namespace art::synth
