#pragma once

#include <string_view>
#include <vector>

#include "art/synth/wave.h"

namespace art::synth {

/// The pitch of a note such as "A4", "C#5" or "Bb2".
float pitchOf(std::string_view name);

struct Note {
    float beat, beats, hz;
};

/// Reads a line of music such as "A5:2 F5 | -:1.5 D5". A note lasts one beat unless it says otherwise, "-" is a rest,
/// and bar lines are only for the eye.
std::vector<Note> score(std::string_view line);

/// A tooth of a music box's comb. Each tooth is out of tune in its own way, by up to `detune` semitones.
Wave tine(Random& dice, float hz, float detune);

/// A bowed string. `bite` runs from 0, barely touched, to 1, ground against the bridge.
Wave bowed(Random& dice, float seconds, const Curve& hz, float bite, const Curve& level = {0, 1, 0.8f, 0});

/// Three players on one note, not quite agreed.
Wave strings(Random& dice, float seconds, const Curve& hz, float bite, const Curve& level = {0, 1, 0.8f, 0});

/// A hammered string of a piano that nobody has tuned for years.
Wave piano(Random& dice, float hz, float seconds);

/// A big slack drum.
Wave drum(Random& dice, float hz, float seconds);

}  // namespace art::synth
