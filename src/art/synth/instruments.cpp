/*
 * Builds pitched instruments out of decaying partials or a filtered sawtooth, and reads written
 * music into timed pitches. The struck instruments add partials or a thud to a wooden knock, while
 * the bowed one runs sample by sample through an oscillator and a set of resonances. Random draws
 * come from the caller's dice, so the order of calls changes the sound.
 */
#include "art/synth/instruments.h"

#include <cmath>
#include <complex>
#include <sstream>
#include <string>

#include "art/synth/bodies.h"
#include "art/synth/filter.h"
#include "art/synth/noises.h"

namespace art::synth {
namespace {

/// Adds a pure tone that dies away in `ring` seconds.
void addPartial(Wave& track, float hz, float gain, float ring) {
    // Too-high partials are dropped whole, so callers need not check: the 17.55 partial of a tine
    // vanishes once its pitch passes about 684 Hz.
    if (hz > 12000) return;
    Wave partial(samplesIn(ring));
    // One complex multiplication per sample both turns and shrinks the state, which has fallen to
    // a thousandth, or 60 dB down, after `ring` seconds. Doubles keep the rounding error small
    // over many thousands of steps.
    const auto turn = std::polar(std::pow(0.001, double(samplePeriod / ring)), double(fullTurn * hz * samplePeriod));
    std::complex<double> state = 1;
    for (float& sample : partial) sample = float((state *= turn).imag());
    add(track, 0, gain, faded(std::move(partial), 0.001f, 0.02f));
}

/// A sawtooth with its corner rounded, so that it does not alias. `phase` and `step` are in turns.
float sawtooth(float phase, float step) {
    // Each correction acts only within one step of the wrap. At phase 0 the ramp's -1 is raised to
    // 0, and just before phase 1 its 1 is lowered to 0, so the two sides meet.
    const float after = std::max(1 - phase / step, 0.0f), before = std::max(1 - (1 - phase) / step, 0.0f);
    return 2 * phase - 1 + after * after - before * before;
}

}  // namespace

float pitchOf(std::string_view name) {
    // The spaces stand for the black keys, so a letter's place is its distance from C in
    // semitones: D is 2, F is 5, A is 9. "C#5" then gives 12 + 0 + 1 - 9 = 4 semitones above A4,
    // about 554 Hz. The octave is a single digit at the end.
    const int letter = int(std::string_view("C D EF G A B").find(name.front()));
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const int fromA4 = (name.back() - '4') * 12 + letter + accidental - 9;
    return 440 * std::exp2(float(fromA4) / 12);
}

std::vector<Note> score(std::string_view line) {
    std::vector<Note> notes;
    std::istringstream words{std::string(line)};
    float beat = 0;
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        const std::size_t colon = word.find(':');
        const float beats = colon == std::string::npos ? 1 : std::stof(word.substr(colon + 1));
        // A rest adds no note but still moves the beat on, so in "-:1.5 D5" the D5 starts at beat
        // 1.5.
        if (word.front() != '-') notes.push_back({beat, beats, pitchOf(word.substr(0, colon))});
        beat += beats;
    }
    return notes;
}

Wave tine(Random& dice, float hz, float detune) {
    // The detuning is seeded by the pitch in whole hertz and not drawn from `dice`, so a tooth is
    // out of tune by the same amount each time it is plucked.
    hz *= std::exp2(Random(std::uint64_t(hz)).spread(detune) / 12);
    // Higher teeth die sooner: 600 Hz rings for 3.2 seconds, 2400 Hz for 1.6.
    const float ring = 3.2f * std::sqrt(600 / hz);
    Wave wave;
    addPartial(wave, hz, 1, ring);
    addPartial(wave, hz * 1.0035f, 0.35f, ring);  // its twin on the comb, which makes it beat
    addPartial(wave, hz * 2, 0.14f, ring * 0.4f);
    addPartial(wave, hz * 3.01f, 0.05f, ring * 0.25f);
    addPartial(wave, hz * 6.27f, 0.3f, ring * 0.16f);
    addPartial(wave, hz * 17.55f, 0.12f, 0.12f);
    add(wave, 0, 0.16f, strike(dice, wood(420, 0.06f), 0.85f));
    return normalized(std::move(wave));
}

Wave bowed(Random& dice, float seconds, const Curve& hz, float bite, const Curve& level) {
    Wave wave(samplesIn(seconds));
    Drift finger(dice, 1.3f), vibrato(dice, 9), rosin(dice, 160), arm(dice, 2);
    Filter bow, belly(190, 3), back(470, 4), bridge(1500, 2.5f);
    float phase = dice.unit();
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float pitch = hz.at(i, wave), pressure = level.at(i, wave) * (1 + 0.2f * arm.next());
        const float grind = bite * rosin.next();
        // More pressure or bite opens the low-pass, so the string brightens as it gets louder.
        if (i % Filter::tuningInterval == 0) bow.tune(pitch * 2 + (400 + 4500 * bite) * pressure);
        const float step =
            pitch * samplePeriod * (1 + 0.004f * finger.next() + 0.003f * vibrato.next() + 0.008f * grind);
        phase += step;
        if (phase >= 1) phase -= 1;
        const float hair = dice.spread(0.1f + 0.4f * bite) * phase;
        const float string = bow.next(sawtooth(phase, step) * (1 + 0.25f * grind) + hair).low * pressure;
        wave[i] = 0.45f * string + belly.next(string).band + back.next(string).band + 0.7f * bridge.next(string).band;
    }
    return normalized(faded(std::move(wave), 0.008f, 0.02f));
}

Wave strings(Random& dice, float seconds, const Curve& hz, float bite, const Curve& level) {
    Wave section;
    // The outer two are about 9 cents flat and 10 cents sharp. All three draw on the same dice in
    // turn, so their wobbles differ too.
    for (const float tuning : {0.995f, 1.0f, 1.006f})
        add(section, 0, 1, bowed(dice, seconds, hz.times(tuning), bite, level));
    return normalized(std::move(section));
}

Wave piano(Random& dice, float hz, float seconds) {
    constexpr float stiffness = 0.0005f, hammerPlace = 0.12f;
    Wave wave;
    for (int partial = 1; partial <= 18; ++partial) {
        const auto n = float(partial);
        // Stiffness stretches the upper partials: the 18th lies nearly 8% above 18 times the
        // lowest.
        const float pitch = hz * n * std::sqrt(1 + stiffness * n * n);
        // A string struck near a partial's node hardly sounds it: for the 8th, sin(0.96 pi) is
        // only about 0.13. Beyond it the sign turns negative, which merely flips the phase.
        const float gain = std::sin(platform::pi * n * hammerPlace) / n / (1 + pitch / 1500);
        addPartial(wave, pitch, gain, seconds / (1 + 0.12f * n));
        // A second string, slightly sharp, beats against the first.
        addPartial(wave, pitch * dice.between(1.002f, 1.006f), gain * 0.7f, seconds / (1 + 0.2f * n));
    }
    return mix({{0, 1, normalized(std::move(wave))}, {0, 0.15f, strike(dice, wood(110), 0.45f)}});
}

Wave drum(Random& dice, float hz, float seconds) {
    return driven(mix({{0, 1, thud(dice, hz, seconds)}, {0, 0.7f, strike(dice, wood(hz * 1.6f, seconds), 0.5f)}}),
                  1.6f);
}

}  // namespace art::synth
