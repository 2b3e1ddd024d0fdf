/*
 * Adds reverberation with a feedback network of delays. Each sample is smeared by four all-pass
 * filters in a row, then fed into eight delay lines whose outputs are dulled, weakened, mixed with
 * one another and pushed back in. The sum of those outputs is scaled against the dry sound and
 * added to it.
 */
#include "art/synth/room.h"

#include <array>
#include <cmath>

namespace art::synth {
namespace {

// A ring buffer with one place for both reading and writing. `out` gives the sample pushed one
// full length ago, so it must be read before `push` overwrites it.
class Delay {
public:
    Delay() = default;
    // Setting the lowest bit makes the length odd, and so never zero, which `out` and `push` rely
    // on.
    explicit Delay(float seconds) : line_(samplesIn(seconds) | 1) {}

    float out() const { return line_[place_]; }
    void push(float sample) {
        line_[place_] = sample;
        if (++place_ == line_.size()) place_ = 0;
    }
    /// As an all-pass filter, which smears an echo without colouring it.
    float diffuse(float sample) {
        const float delayed = out(), fed = sample + 0.62f * delayed;
        push(fed);
        return delayed - 0.62f * fed;
    }

private:
    Wave line_;
    std::size_t place_ = 0;
};

constexpr std::size_t pathCount = 8;

/// Sends a share of every path into every other and loses nothing: a Hadamard matrix.
void scatter(std::array<float, pathCount>& paths) {
    // Three passes pair paths 1, 2 and 4 apart. Scaling by the root of one half keeps the energy:
    // (1, 0) becomes (0.707, 0.707). The feedback therefore dies only through `kept` and the
    // dulling.
    for (std::size_t half = 1; half < pathCount; half *= 2) {
        for (std::size_t p = 0; p < pathCount; ++p) {
            if (p & half) continue;
            const float first = paths[p], second = paths[p + half];
            paths[p] = (first + second) * 0.70710678f;
            paths[p + half] = (first - second) * 0.70710678f;
        }
    }
}

float energyOf(const Wave& wave) {
    double sum = 1e-12;
    for (const float sample : wave) sum += sample * sample;
    return float(sum);
}

}  // namespace

Wave inRoom(Random& dice, Wave wave, const Room& room) {
    std::array<Delay, 4> diffusers;
    for (std::size_t d = 0; d < diffusers.size(); ++d) {
        diffusers[d] = Delay(room.size * 0.07f * float(d + 1) * dice.between(0.85f, 1.2f));
    }
    std::array<Delay, pathCount> delays;
    std::array<float, pathCount> kept{}, dulled{};
    for (std::size_t p = 0; p < pathCount; ++p) {
        // The random shift of at most 0.3 is under half a step, so each path stays longer than the
        // one before.
        const float seconds = room.size * 0.6f * std::pow(1.21f, float(p) + dice.spread(0.3f));
        delays[p] = Delay(seconds);
        // Each trip loses in proportion to its length, so all paths decay together: with a decay
        // of 0.6 s, a path of 0.03 s keeps 0.708 a trip and reaches a thousandth after 20 trips.
        kept[p] = std::pow(0.001f, seconds / room.decay);
    }
    const float dulling = 1 - std::exp(-fullTurn * room.brightness * 1.5f * samplePeriod);

    // The added silence gives the echoes room to ring on after the sound ends.
    wave.resize(wave.size() + samplesIn(room.decay));
    Wave echoes(wave.size());
    for (std::size_t i = 0; i < wave.size(); ++i) {
        float input = wave[i] + noiseFloor;
        for (Delay& diffuser : diffusers) input = diffuser.diffuse(input);
        std::array<float, pathCount> paths;
        for (std::size_t p = 0; p < pathCount; ++p) {
            dulled[p] += (delays[p].out() - dulled[p]) * dulling;
            paths[p] = dulled[p] * kept[p];
            echoes[i] += paths[p];
        }
        scatter(paths);
        for (std::size_t p = 0; p < pathCount; ++p) delays[p].push(paths[p] + (p % 3 ? input : -input));
    }
    // Matching the energies first makes `wet` mean the same in every room.
    add(wave, 0, room.wet * std::sqrt(energyOf(wave) / energyOf(echoes)), faded(echoes, 0, room.decay * 0.2f));
    return wave;
}

}  // namespace art::synth
