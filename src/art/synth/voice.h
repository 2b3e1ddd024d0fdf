#pragma once

#include <string_view>

#include "art/synth/wave.h"

namespace art::synth {

struct Throat {
    float size = 1;       ///< of the mouth: 1 is a woman's, 1.2 a man's, 1.6 nothing human, 0.7 a crow's
    float rasp = 0.2f;    ///< 0 is clear; at 1 the folds beat unevenly and drop an octave
    float breath = 0.2f;  ///< 0 is all tone, 1 a whisper
    float tremor = 0;     ///< the quaver of age, as a share of the pitch
};

/// Says `sounds` in `seconds`. The letters are the vowels a e i o u, A (as in "cat") and E (as in "her"), the
/// consonants h m n l r v s S ("sh") t k d, and a space for a short silence. Doubling a letter holds it. Each syllable
/// rises and falls a little about `pitch`.
Wave utter(Random& dice, const Throat& throat, std::string_view sounds, float seconds, const Curve& pitch,
           const Curve& level = {0.7f, 1, 0.8f, 0.1f});

}  // namespace art::synth
