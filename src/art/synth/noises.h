#pragma once

#include "art/synth/wave.h"

/// Air, water, loose stuff and machines.
namespace art::synth {

Wave whiteNoise(Random& dice, float seconds);

/// Moving air or water: a band of noise around `hz`. A `q` of 0.7 rushes, 3 swishes, 20 howls.
Wave air(Random& dice, float seconds, const Curve& hz, float q, const Curve& level = {0, 1, 0});

/// A sudden rush that dies away: a slap, a puff, a blast.
Wave burst(Random& dice, float seconds, const Curve& hz);

/// Many tiny breaks, `rate` a second, within an octave or so of `hz`: gravel, splinters, grit, sparks.
Wave crackle(Random& dice, float seconds, float rate, float hz, const Curve& level = {1, 0.35f, 0.1f, 0});

/// Cloth that moves: 700 is a blanket, 2500 a sleeve.
Wave rustle(Random& dice, float seconds, float hz, const Curve& level = {0, 1, 0.5f, 0});

/// One bubble or falling drop, which rises in pitch as it rings.
Wave bubble(float hz);

/// Stirred water: `rate` bubbles a second, within an octave or so of `hz`.
Wave bubbles(Random& dice, float seconds, float rate, float hz, const Curve& level = {1, 0.5f, 0.2f, 0});

Wave sine(float seconds, const Curve& hz, const Curve& level = 1);

/// Mains hum or an electric motor: `hz` and its overtones up to about `brightness` hertz.
Wave hum(float seconds, const Curve& hz, float brightness, const Curve& level = 1);

/// A worn four-cylinder engine that fires `rate` times a second: 9 cranks, 26 idles, 110 races.
Wave engine(Random& dice, float seconds, const Curve& rate, const Curve& level = 1);

}  // namespace art::synth
