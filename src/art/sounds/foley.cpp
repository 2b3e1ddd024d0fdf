/*
 * Composes the gestures that the sound recipes share from strikes, noises and voices of the synth
 * library. Pitches are mostly multiples of the caller's hz, so one number moves a whole gesture up
 * or down. Larger gestures reuse smaller ones, as trapJaws does with jingle, and randomness comes
 * from the caller's dice, so a gesture varies from call to call.
 */
#include "art/sounds/foley.h"

#include <cmath>

namespace art::sounds {

// The second click is the main one and falls 60 to 85 ms after the start, so a caller who wants
// something to follow the release has to allow for that.
Wave latch(Random& dice, float hz) {
    return mix({{0, 0.5f, strike(dice, metal(hz * 1.3f, 0.05f), 0.9f)},
                {0.01f, 0.15f, scrape(dice, metal(hz, 0.04f), 0.06f)},
                {dice.between(0.06f, 0.085f), 1, strike(dice, metal(hz, 0.1f), 0.9f)}});
}

Wave lockTurn(Random& dice, float hz) {
    return mix({{0, 0.35f, ratchet(dice, metal(hz * 2.6f, 0.04f), 0.1f, 45)},
                {0.13f, 0.22f, scrape(dice, metal(hz * 1.4f, 0.06f), 0.17f, {0.3f, 1})},
                {0.3f, 1, strike(dice, metal(hz, 0.14f), 0.85f)},
                {0.3f, 0.5f, strike(dice, wood(hz / 4, 0.1f))}});
}

// Thud and rattle are derived from the panel: wood at 82 Hz gives a thud at 57 Hz and a rattle of
// the same stuff at 254 Hz.
Wave slam(Random& dice, const Body& panel, float hardness) {
    return mix({{0, 1, strike(dice, panel, hardness)},
                {0, 0.4f, thud(dice, panel.hz * 0.7f, 0.25f)},
                {0.03f, 0.2f, rattle(dice, {panel.stuff, panel.hz * 3.1f, panel.ring / 2}, 0.13f, 40)}});
}

Wave jingle(Random& dice, float seconds, float hz, const Curve& level) {
    Wave bunch;
    // The size multiplies the pitch, so a larger value sounds higher. It also staggers the starts
    // by about 0, 10 and 20 ms, which keeps the three from sounding as one.
    for (const float size : {0.74f, 1.0f, 1.23f})
        add(bunch, (size - 0.74f) * 0.04f, 1, rattle(dice, metal(hz * size, 0.16f), seconds, 17, level));
    return normalized(std::move(bunch));
}

Wave splinter(Random& dice, float seconds, float hz) {
    return mix({{0, 1, strike(dice, wood(hz), 0.95f)},
                {0, 0.8f, crackle(dice, seconds, 240, hz * 9)},
                {0.015f, 0.7f, rattle(dice, wood(hz * 2.3f, 0.06f), seconds * 0.7f, {70, 15})}});
}

Wave shatter(Random& dice, float seconds, float hz) {
    Wave pieces = mix({{0, 1, burst(dice, 0.25f, hz * 3)},
                       {0, 0.8f, strike(dice, glass(hz * 0.6f, 0.15f), 1)},
                       {0, 0.5f, crackle(dice, seconds * 0.6f, 300, 5000)}});
    for (int shard = 0; shard < 12; ++shard) {
        // Squaring crowds the shards toward the start. A draw of 0.5 becomes 0.25, which in a
        // break of 1.4 s lands at 0.21 s with a level of about 0.36.
        const float lateness = std::pow(dice.unit(), 2.0f);
        const Body body = glass(hz * dice.between(1, 4), 0.13f);
        add(pieces, lateness * seconds * 0.6f, 0.45f - 0.35f * lateness, bounce(dice, body, seconds * 0.12f, 0.95f));
    }
    // The shards were added on top of a finished mix, so the level has to be evened out again.
    return normalized(std::move(pieces));
}

// The two ranges for the limbs do not overlap, so the knock at 135 Hz always comes before the one
// at 170 Hz.
Wave bodyFall(Random& dice) {
    return mix({{0, 0.7f, thud(dice, 58, 0.4f)},
                {0, 0.9f, strike(dice, wood(82, 0.3f), 0.45f)},
                {0, 0.4f, burst(dice, 0.12f, 900)},
                {dice.between(0.1f, 0.15f), 0.55f, strike(dice, wood(135), 0.45f)},
                {dice.between(0.22f, 0.3f), 0.3f, strike(dice, wood(170), 0.5f)},
                {0.02f, 0.2f, rustle(dice, 0.45f, 1300, {1, 0.4f, 0})}});
}

Wave swish(Random& dice, float seconds, float hz) {
    return air(dice, seconds, {hz * 0.35f, hz * 0.6f, hz * 1.3f, hz * 0.6f}, 2.5f, {0, 0.1f, 0.4f, 1, 0.3f, 0});
}

Wave squelch(Random& dice, float seconds, float hz) {
    return mix({{0, 1, fluttering(dice, air(dice, seconds, {hz * 0.6f, hz * 1.8f, hz}, 4, {1, 0.7f, 0}), 65, 1)},
                {0, 0.6f, bubbles(dice, seconds, 70, hz * 1.4f)},
                {0, 0.6f, crackle(dice, seconds, 160, hz * 2.6f)}});
}

// The late bubbles start at a quarter of the length and last three quarters, so they end exactly
// at the given seconds.
Wave splash(Random& dice, float seconds, float hz) {
    return mix(
        {{0, 0.9f,
          fluttering(dice, air(dice, seconds * 0.6f, {hz, hz * 2.5f, hz * 2}, 0.7f, {0.5f, 1, 0.4f, 0.15f, 0.05f, 0}),
                     55, 0.8f)},
         {0.01f, 0.6f, bubble(hz * dice.between(0.18f, 0.3f))},
         {0.03f, 0.8f, bubbles(dice, seconds * 0.7f, 110, hz)},
         {seconds * 0.25f, 0.3f, bubbles(dice, seconds * 0.75f, 45, hz * 2.4f)}});
}

Wave boardGroan(Random& dice, float seconds) {
    const Body board = wood(dice.between(170, 290), 0.07f);
    // The outer ranges stay below the inner ones, at most 70 against at least 90, so a groan
    // always speeds up and then slows.
    const Curve rate{dice.between(25, 50), dice.between(90, 170), dice.between(130, 280), dice.between(30, 70)};
    return creak(dice, board, seconds, rate);
}

// The drive is applied to the whole mix, so click, snap and chain distort together as one blow.
Wave trapJaws(Random& dice) {
    return driven(mix({{0, 0.4f, strike(dice, metal(1900, 0.06f), 1)},
                       {0.035f, 1, strike(dice, metal(430, 0.6f), 1)},
                       {0.035f, 0.7f, burst(dice, 0.09f, 2600)},
                       {0.04f, 0.6f, thud(dice, 95, 0.2f)},
                       {0.06f, 0.2f, ratchet(dice, metal(260, 0.3f), 0.35f, 48, {1, 0.3f, 0})},
                       {0.12f, 0.3f, jingle(dice, 0.55f, 1500)}}),
                  2);
}

Wave shock(Random& dice, float seconds, float hz) {
    // The second piano note is a tritone above the first: for 990 Hz they are about 62 and 88 Hz.
    Wave hit = mix({{0, 1, drum(dice, 48, seconds * 0.5f)},
                    {0, 0.7f, piano(dice, hz / 16, seconds)},
                    {0, 0.6f, piano(dice, hz / 11.3f, seconds)}});
    // The steps 1 and 1.06, and 1.5 and 1.59, are semitone pairs that grate against each other.
    // All six players share one slide, scaled to their own pitch.
    for (const float step : {0.5f, 0.707f, 1.0f, 1.06f, 1.5f, 1.59f}) {
        const Curve slide = Curve{0.97f, 1.02f, 1.03f, 1, 0.93f}.times(hz * step);
        add(hit, 0, 0.3f, bowed(dice, seconds * 0.8f, slide, 1, {1, 0.75f, 0.45f, 0.2f, 0}));
    }
    return normalized(std::move(hit));
}

// The lower voice follows the same pitch curve at 0.36, so a peak of 840 Hz has 302 Hz beneath it.
// The shared level curve ends at zero, which closes both voices together.
Wave shriek(Random& dice, std::string_view sounds, float seconds, const Curve& pitch) {
    const Curve level{0.6f, 1, 1, 0.9f, 0.6f, 0};
    return mix(
        {{0, 1,
          driven(utter(dice, {.size = 0.92f, .rasp = 0.85f, .breath = 0.25f, .tremor = 0.03f}, sounds, seconds, pitch,
                       level),
                 3)},
         {0.01f, 0.5f,
          driven(utter(dice, {.size = 1.3f, .rasp = 1, .breath = 0.3f}, sounds, seconds, pitch.times(0.36f), level),
                 2)}});
}

}  // namespace art::sounds
