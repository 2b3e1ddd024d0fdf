/*
 * Speaks a string of letters by sending a buzz and some noise through a set of resonances. `spell`
 * turns the letters into phones, and `utter` steps through them sample by sample: Folds supplies
 * the beat of the voice, noise is added for breath, and Mouth filters the sum while gliding toward
 * the current phone. One set of dice feeds both the setup and the noise, so changing the order of
 * the draws changes the take.
 */
#include "art/synth/voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "art/synth/filter.h"

namespace art::synth {
namespace {

using platform::Vec3;

struct Phone {
    char letter;
    float length;   ///< beside a vowel's
    Vec3 formants;  ///< zero for a sound that takes the shape of the next
    float voicing, aspiration;
    float openness = 1;  ///< how much of the upper formants gets out
    float hiss = 0, hissHz = 4000;
};

// Throws on a letter that is not in the table. The table is static, so the references handed out
// stay valid.
const Phone& phoneFor(char letter) {
    static const std::array<Phone, 19> phones{{
        {'a', 1, {860, 1280, 2750}, 1, 0},
        {'A', 1, {800, 1780, 2800}, 1, 0},
        {'e', 1, {560, 2080, 2850}, 0.95f, 0},
        {'E', 1, {540, 1450, 2600}, 0.9f, 0},
        {'i', 1, {370, 2550, 3200}, 0.8f, 0},
        {'o', 1, {520, 880, 2700}, 0.95f, 0, 0.7f},
        {'u', 1, {370, 800, 2600}, 0.8f, 0, 0.45f},
        {'h', 0.8f, {}, 0, 0.28f},
        {'m', 0.7f, {270, 1100, 2400}, 0.55f, 0, 0.12f},
        {'n', 0.6f, {280, 1650, 2700}, 0.55f, 0, 0.18f},
        {'l', 0.55f, {380, 1350, 2950}, 0.65f, 0, 0.45f},
        {'r', 0.5f, {450, 1250, 1750}, 0.6f, 0.15f, 0.7f},
        {'v', 0.5f, {300, 1150, 2400}, 0.35f, 0, 0.25f, 0.08f, 3500},
        {'s', 0.95f, {350, 1700, 2800}, 0, 0.04f, 1, 0.4f, 6200},
        {'S', 0.95f, {350, 1950, 2700}, 0, 0.1f, 1, 0.5f, 3100},
        {'t', 0.25f, {380, 1800, 2900}, 0, 0.2f, 1, 0.55f, 4400},
        {'k', 0.3f, {380, 1900, 2400}, 0, 0.3f, 1, 0.65f, 1900},
        {'d', 0.35f, {250, 1750, 2750}, 0.2f, 0, 0.1f},
        {' ', 0.5f, {}, 0, 0},
    }};
    const auto found = std::ranges::find(phones, letter, &Phone::letter);
    if (found == phones.end()) throw std::invalid_argument("the voice has no such sound");
    return *found;
}

std::vector<Phone> spell(std::string_view sounds) {
    std::vector<Phone> phones;
    for (const char letter : sounds) {
        if (letter == 't' || letter == 'k') phones.push_back(phoneFor(' '));  // the mouth closes before it bursts
        phones.push_back(phoneFor(letter));
    }
    // Going backward lets a run of shapeless phones borrow from the first shaped one after it; at
    // the very end they take the shape of 'E'. In "hat" the h gets the formants of a, 860, 1280
    // and 2750.
    const Phone* following = &phoneFor('E');
    for (auto phone = phones.rbegin(); phone != phones.rend(); ++phone) {
        if (phone->formants.x == 0) {
            phone->formants = following->formants;
            phone->openness = following->openness;
        }
        following = &*phone;
    }
    return phones;
}

/// The vocal folds: each beat opens slowly and snaps shut, and no two are alike.
class Folds {
public:
    Folds(Random& dice, float rasp) : dice_(dice.next()), hoarseness_(dice, 7), rasp_(rasp) {}

    float next(float hz) {
        const float roughness = rasp_ * (0.65f + 0.5f * hoarseness_.next());
        phase_ += hz * pace_ * samplePeriod;
        if (phase_ >= 1) {
            // Keeping the remainder, rather than starting from 0, stops the pitch from being
            // rounded to whole samples per beat.
            phase_ -= 1;
            weakBeat_ = !weakBeat_;
            // Every second beat is weak. At a roughness of 1, dice aside, weak beats have pace
            // 1.06 and strength 0.3, strong ones 0.94 and 1, so the pattern repeats every two
            // beats and sounds an octave lower.
            pace_ = 1 + dice_.spread(0.008f + 0.07f * roughness) + (weakBeat_ ? 0.06f : -0.06f) * roughness;
            strength_ = (1 + dice_.spread(0.06f + 0.4f * roughness)) * (weakBeat_ ? 1 - 0.7f * roughness : 1);
        }
        // The pulse peaks at an opening of 1/3, crosses zero at 2/3 and reaches -1 before it jumps
        // back to 0. Its two lobes cancel, which leaves no constant offset.
        const float opening = phase_ / openShare;
        return isOpen() ? strength_ * opening * (2 - 3 * opening) : 0;
    }
    bool isOpen() const { return phase_ < openShare; }

private:
    static constexpr float openShare = 0.55f;
    Random dice_;
    Drift hoarseness_;
    float rasp_, phase_ = 0, pace_ = 1, strength_ = 1;
    bool weakBeat_ = false;
};

/// The mouth, which glides from one sound's shape to the next.
class Mouth {
public:
    Mouth(const Phone& first, float size) : now_(first), size_(size) { now_.voicing = now_.aspiration = now_.hiss = 0; }

    const Phone& shape() const { return now_; }

    // Call it once per `Filter::tuningInterval` samples, since `step` is that interval in seconds.
    // Formants close about 63% of the gap in 28 ms, the strengths in 12 ms.
    void moveToward(const Phone& goal) {
        constexpr float step = Filter::tuningInterval * samplePeriod, slow = step / 0.028f, fast = step / 0.012f;
        now_.formants += (goal.formants - now_.formants) * slow;
        for (const auto part : {&Phone::voicing, &Phone::aspiration, &Phone::openness, &Phone::hiss}) {
            now_.*part += (goal.*part + noiseFloor - now_.*part) * fast;
        }
        const std::array pitches{now_.formants.x, now_.formants.y, now_.formants.z, 3900.0f, 4800.0f};
        for (std::size_t f = 0; f < pitches.size(); ++f) formants_[f].tune(pitches[f] / size_, pitches[f] / widths[f]);
        // A goal without hiss leaves the pitch alone, so a fading s dies away at 6200 instead of
        // jumping to the default 4000.
        if (goal.hiss > 0) teeth_.tune(goal.hissHz, 3);
    }

    float next(float source, float noise) {
        float upper = 0;
        for (std::size_t f = 1; f < formants_.size(); ++f) upper += gains[f] * formants_[f].next(source).band;
        return formants_[0].next(source).band + upper * now_.openness + teeth_.next(noise * now_.hiss).band * 0.3f;
    }

private:
    static constexpr std::array widths{110.0f, 130.0f, 180.0f, 260.0f, 340.0f};
    // Neighbours have opposite signs, because parallel resonances of equal sign cancel between
    // their peaks.
    static constexpr std::array gains{1.0f, -1.2f, 0.9f, -0.5f, 0.25f};
    Phone now_;
    float size_;
    std::array<Filter, 5> formants_;
    Filter teeth_;
};

}  // namespace

Wave utter(Random& dice, const Throat& throat, std::string_view sounds, float seconds, const Curve& pitch,
           const Curve& level) {
    const std::vector<Phone> phones = spell(sounds);
    float totalLength = 0;
    for (const Phone& phone : phones) totalLength += phone.length;

    Wave wave(samplesIn(seconds));
    Folds folds(dice, throat.rasp);
    Mouth mouth(phones.front(), throat.size);
    Drift wander(dice, 11), hurry(dice, 4);
    auto phone = phones.begin();
    float spoken = 0, quaver = 0, stress = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float haste = hurry.next();
        // `spoken` counts in phone lengths. "hat" is 0.8 + 1 + 0.5 + 0.25 = 2.55 with the closure
        // before t, so in 0.51 s the h lasts about 0.16 s.
        spoken += totalLength / float(wave.size()) * (1 + 0.2f * haste);
        if (spoken > phone->length && phone + 1 != phones.end()) spoken -= phone++->length;
        if (i % Filter::tuningInterval == 0) mouth.moveToward(*phone);

        const Phone& shape = mouth.shape();
        // Voicing, smoothed over 35 ms, bends the pitch: the factor below is 0.82 in unvoiced
        // sounds and nears 1.02 in a full vowel.
        stress += (shape.voicing - stress) * samplePeriod / 0.035f;
        quaver += fullTurn * (6.2f + haste) * samplePeriod;
        const float shake = throat.tremor * std::sin(quaver);
        const float beat = folds.next(pitch.at(i, wave) * (0.82f + 0.2f * stress + shake + 0.02f * wander.next()));
        const float leak = shape.voicing * throat.breath * (folds.isOpen() ? 1 : 0.3f + 0.7f * throat.breath);
        const float source = beat * shape.voicing * (1 - throat.breath) + dice.spread(0.9f) * (shape.aspiration + leak);
        wave[i] = mouth.next(source, dice.spread(1)) * level.at(i, wave) * (1 + 3 * shake);
    }
    // The fades come after the filter so that the ends reach zero, and before the levelling so
    // that the peak is still 1.
    return normalized(faded(lowPassed(std::move(wave), 8000), 0.01f, 0.04f));
}

}  // namespace art::synth
