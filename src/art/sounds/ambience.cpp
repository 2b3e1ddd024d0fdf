/*
 * Recipes for looping background sounds, built from random noise, struck materials and voices.
 * Most lay a few steady layers under the loop with `surround` and scatter single events over it
 * with `sprinkle`; the smaller effects place their sounds at fixed times. The layers of a recipe
 * draw from one `Random` in the order of the calls, so adding, removing or moving one changes the
 * chance details of those after it.
 */
#include "art/sounds/ambience.h"

#include "art/sounds/foley.h"

namespace art::sounds {

namespace {

// The recipes that use `surround`, `sprinkle` or `cricket` pass 24 to `pieceLoop` as a literal; it
// has to change together with this.
constexpr float bedSeconds = 24;
constexpr float backdrop = 0.4f;  ///< holds what is steady under what happens, so that the events are heard

/// Lays a steady sound under the whole loop, made afresh for each ear so that it surrounds the listener.
void surround(Stereo& place, float gain, auto make) {
    // `make` runs once for each side and draws new numbers, so the two sides differ. The sound is
    // made longer than the loop by `bedOverlap`, for `bed` to work with. A gain of 1 arrives as
    // 0.4.
    for (const float pan : {-0.85f, 0.85f}) place.add(0, gain * backdrop, pan, bed(make(bedSeconds + bedOverlap)));
}

/// Spreads `count` events over the loop, each at its own distance and bearing.
void sprinkle(Random& dice, Stereo& place, int count, float gain, auto make) {
    for (int event = 0; event < count; ++event) {
        // Each event has a slot of its own and starts within its first 0.8, so events spread out
        // without a regular beat. With 4 events the slots last 6 seconds: the third starts between
        // 12 and 16.8, and two starts are at least 1.2 seconds apart.
        const float at = (float(event) + dice.between(0, 0.8f)) * bedSeconds / float(count);
        // Distance is heard as loudness alone: the farthest events get 0.4 of the gain.
        const float nearness = dice.between(0.4f, 1), pan = dice.spread(0.9f);
        place.add(at, gain * nearness, pan, make());
    }
}

/// Wind that rises in pitch as it rises in strength.
Wave gusts(Random& dice, float seconds, float hz, float q) {
    Wave wave = whiteNoise(dice, seconds);
    Drift slow(dice, 0.27f), quick(dice, 1.4f);
    // `gap` is the moving band that gives the wind its pitch; `wall` stays fixed and takes off the
    // hiss above it.
    Filter gap, wall(hz * 2.5f);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float strength = 0.6f + 0.3f * slow.next() + 0.1f * quick.next();
        // At a strength of 0.6, with both drifts at zero, the band sits at `hz` itself; at 1 it is
        // at 1.3 times that, and at 0.2 at 0.7 times. Retuning happens only now and then to save
        // work, but always at sample 0, so the filter is tuned before its first use.
        if (i % Filter::tuningInterval == 0) gap.tune(hz * (0.55f + 0.75f * strength), q);
        // Squaring makes the lulls deeper: a strength of 0.6 leaves 0.36 of the loudness.
        wave[i] = wall.next(gap.next(wave[i]).band).low * strength * strength;
    }
    // A narrow band lets little noise through. Normalising makes up for that, so that the gains in
    // the recipes compare whatever `q` is.
    return normalized(std::move(wave));
}

Wave drop(Random& dice) {
    // A short click, then the ringing bubble 4 milliseconds later. The pitch is drawn anew each
    // time, so no two drops need sound alike.
    return mix({{0, 0.3f, burst(dice, 0.012f, 4000)}, {0.004f, 1, bubble(dice.between(750, 1700))}});
}

Wave owl(Random& dice) {
    // One swell shapes all three hoots: a long one, a short one at 1.5 seconds and a longer one at
    // 1.9, which ends at 3.
    const Curve call{0, 1, 0.9f, 0};
    return fluttering(dice,
                      mix({{0, 1, sine(0.6f, {370, 420, 410, 360}, call)},
                           {1.5f, 0.5f, sine(0.12f, {380, 400}, call)},
                           {1.9f, 0.9f, sine(1.1f, {380, 425, 405, 350}, call)}}),
                      14, 0.4f);
}

/// One cricket, chirping for a whole loop.
Wave cricket(Random& dice, float hz, float interval) {
    // Made once and reused, so that a cricket keeps its voice; only the loudness of the strokes
    // varies.
    const Wave stroke = sine(0.02f, {hz * 1.02f, hz * 0.97f}, {0, 1, 0.6f, 0});
    Wave song;
    for (float time = dice.unit() * interval; time < bedSeconds; time += interval * dice.between(0.93f, 1.07f)) {
        // A skipped chirp still takes up its interval, which leaves a rest in the song.
        if (dice.chance(0.12f)) continue;
        // The strokes last 20 milliseconds and start 32 apart, so 12 of silence separate them.
        for (const float late : {0.0f, 0.032f, 0.064f, 0.096f}) add(song, time + late, dice.between(0.6f, 1), stroke);
    }
    return song;
}

}  // namespace

// The second wind has a high `q`, which narrows the noise to a faint whistle over the broad, low
// first one. Groans fall into slots of 6 seconds and knocks into slots of 4.8, so the two do not
// keep step.
SoundRecipe houseBed() {
    return pieceLoop("ambience/house_bed", loud, rooms::stairwell, 24, [](Random& dice) {
        Stereo place;
        surround(place, 1, [&](float seconds) { return gusts(dice, seconds, 150, 0.9f); });
        surround(place, 0.2f, [&](float seconds) { return gusts(dice, seconds, 480, 11); });
        sprinkle(dice, place, 4, 0.4f, [&] { return lowPassed(boardGroan(dice, dice.between(0.5f, 1.3f)), 1400); });
        sprinkle(dice, place, 5, 0.4f, [&] { return strike(dice, wood(dice.between(140, 420)), 0.45f); });
        return place;
    });
}

SoundRecipe atticBed() {
    return pieceLoop("ambience/attic_bed", loud, rooms::timber, 24, [](Random& dice) {
        Stereo place;
        surround(place, 0.9f, [&](float seconds) { return gusts(dice, seconds, 300, 1); });
        // With a `q` of 22 this is almost a tone, and it glides with the strength of the wind:
        // from 574 hertz at 0.2 to 1066 at 1.
        surround(place, 0.5f, [&](float seconds) { return gusts(dice, seconds, 820, 22); });
        sprinkle(dice, place, 4, 0.55f, [&] {
            return creak(dice, wood(dice.between(100, 160), 0.12f), 1.8f, {12, 38, 60, 15});
        });
        sprinkle(dice, place, 3, 0.25f, [&] { return rattle(dice, stone(900, 0.02f), 0.7f, 24, {0.2f, 1, 0.6f, 0}); });
        return place;
    });
}

SoundRecipe cellarBed() {
    return pieceLoop("ambience/cellar_bed", loud, rooms::cellar, 24, [](Random& dice) {
        Stereo place;
        surround(place, 0.7f, [&](float seconds) { return air(dice, seconds, 95, 1.6f, 1); });
        surround(place, 0.5f, [&](float seconds) { return gusts(dice, seconds, 235, 16); });
        // The low-pass takes the bright edge off the metal, so that it seems to come from behind
        // walls.
        sprinkle(dice, place, 3, 0.4f, [&] {
            return lowPassed(ratchet(dice, metal(dice.between(150, 230), 0.5f), 0.9f, {5, 2.5f}, {1, 0.3f}), 1200);
        });
        sprinkle(dice, place, 9, 0.25f, [&] { return drop(dice); });
        return place;
    });
}

SoundRecipe tunnelBed() {
    return pieceLoop("ambience/tunnel_bed", loud, rooms::tunnel, 24, [](Random& dice) {
        Stereo place;
        surround(place, 0.7f, [&](float seconds) { return bubbles(dice, seconds, 90, 850, 1); });
        surround(place, 0.14f,
                 [&](float seconds) { return fluttering(dice, air(dice, seconds, 1900, 0.8f, 1), 12, 0.6f); });
        surround(place, 0.5f, [&](float seconds) { return gusts(dice, seconds, 125, 6); });
        // Seventeen drops make slots of about 1.4 seconds, close enough to overlap in the echo yet
        // at least 0.28 apart.
        sprinkle(dice, place, 17, 0.7f, [&] { return drop(dice); });
        return place;
    });
}

SoundRecipe oldWingBed() {
    return pieceLoop("ambience/old_wing_bed", loud, rooms::tunnel, 24, [](Random& dice) {
        Stereo place;
        surround(place, 0.6f, [&](float seconds) { return gusts(dice, seconds, 185, 14); });
        // Two narrow winds at 185 and 262 hertz stand about a tritone apart. Each drifts on its
        // own, so the uneasy interval keeps shifting.
        surround(place, 0.5f, [&](float seconds) { return gusts(dice, seconds, 262, 24); });
        sprinkle(dice, place, 3, 0.12f, [&] { return crackle(dice, 1.4f, 90, 2600); });
        sprinkle(dice, place, 2, 0.2f, [&] {
            // Reversal keeps the sound of a voice but hides its words. The envelope turns round as
            // well: the quick rise and slow fall become a slow swell that breaks off.
            return reversed(utter(dice, {.breath = 1}, "saa hiSe luu senah", 2.6f, 200, {0, 1, 0.7f, 0}));
        });
        sprinkle(dice, place, 2, 0.15f, [&] { return jingle(dice, 0.9f, 700); });
        return place;
    });
}

SoundRecipe yardBed() {
    return pieceLoop("ambience/yard_bed", loud, rooms::close, 24, [](Random& dice) {
        Stereo place;
        // A gain above 1 makes up for part of `backdrop`: 1.5 arrives as 0.6, well above the
        // events here, which reach 0.12 at most.
        surround(place, 1.5f, [&](float seconds) { return gusts(dice, seconds, 380, 0.8f); });
        surround(place, 0.16f, [&](float seconds) { return gusts(dice, seconds, 3000, 0.7f); });
        sprinkle(dice, place, 4, 0.12f, [&] { return crackle(dice, 2.2f, 120, 3300, {0, 1, 0.5f, 0}); });
        sprinkle(dice, place, 3, 0.1f, [&] { return creak(dice, metal(700, 0.15f), 0.8f, {420, 640, 380}); });
        return place;
    });
}

SoundRecipe nightSound() {
    return pieceLoop("ambience/night_sound", plain, rooms::woods, 24, [](Random& dice) {
        Stereo place;
        surround(place, 1, [&](float seconds) { return gusts(dice, seconds, 640, 0.6f); });
        // At most 0.14, against 0.4 for the wind, so the owl seems far off.
        sprinkle(dice, place, 2, 0.14f, [&] { return owl(dice); });
        return place;
    });
}

SoundRecipe forest() {
    return pieceLoop("ambience/forest", soft, rooms::woods, 24, [](Random& dice) {
        Stereo place;
        // Arrives at only 0.12, so the events, at up to 0.4 and 0.5, stand out of near silence.
        surround(place, 0.3f, [&](float seconds) { return gusts(dice, seconds, 1500, 0.6f); });
        sprinkle(dice, place, 4, 0.4f, [&] {
            return creak(dice, wood(dice.between(190, 300), 0.12f), 1.6f, {20, 90, 210, 60});
        });
        sprinkle(dice, place, 4, 0.4f, [&] { return splinter(dice, 0.12f, 520); });
        sprinkle(dice, place, 2, 0.5f, [&] {
            // Dulling the call above 2200 hertz sets the bird at a distance.
            return lowPassed(utter(dice, crowThroat, "uAAah", 0.7f, {620, 900, 820, 560}), 2200);
        });
        return place;
    });
}

SoundRecipe crickets() {
    return pieceLoop("ambience/crickets", faint, rooms::woods, 24, [](Random& dice) {
        Stereo place;
        // Four insects at fixed places instead of a surrounding bed. Their pitches and intervals
        // all differ, so the songs slide past each other and do not fall into a common beat.
        place.add(0, 1, -0.7f, cricket(dice, 4150, 0.62f));
        place.add(0, 0.7f, 0.8f, cricket(dice, 4550, 0.47f));
        place.add(0, 0.4f, 0.2f, cricket(dice, 3800, 0.81f));
        place.add(0, 0.25f, -0.2f, cricket(dice, 4900, 0.39f));
        return place;
    });
}

SoundRecipe clockTick() {
    return effectLoop("ambience/clock_tick", soft, rooms::timber, 8, [](Random& dice) {
        Wave ticks;
        // The count must be even, so that the tock at the end is followed by a tick when the loop
        // starts again.
        for (int second = 0; second < 8; ++second) {
            const bool tock = second % 2 == 1;
            const Wave beat = mix({{0, 0.5f, strike(dice, metal(tock ? 1350 : 1750, 0.05f), 0.95f)},
                                   {0.004f, 1, strike(dice, wood(tock ? 330 : 440, 0.1f), 0.8f)}});
            // Tocks come 0.06 seconds late, which gives the clock a limp: 1.06 seconds from tick
            // to tock and 0.94 back. The seam keeps it, from 7.26 to 8.2.
            add(ticks, float(second) + (tock ? 0.26f : 0.2f), 1, beat);
        }
        return ticks;
    });
}

SoundRecipe fridgeHum() {
    return effectLoop("ambience/fridge_hum", faint, rooms::timber, 4, [](Random& dice) {
        // At 50 hertz the 4 seconds of the loop hold 200 whole cycles. Another pitch or length has
        // to keep that number whole, or the hum would jump at the seam.
        const float seconds = 4 + bedOverlap;
        // The hum fits the loop exactly and so meets itself in step, which calls for straight fades: `bed` twice over.
        return mix({{0, 1, bed(bed(hum(seconds, 50, 420)))},
                    {0, 0.12f, bed(fluttering(dice, ratchet(dice, metal(540, 0.04f), seconds, 50), 2, 0.8f))},
                    {0, 0.06f, bed(bubbles(dice, seconds, 9, 600, 1))}});
    });
}

SoundRecipe drip() {
    // The gaps are uneven, with a quick pair at 3.8 and 4.02, so that no beat forms. From the last
    // drop to the first of the next round it is 1.5 + 0.3 = 1.8 seconds, in line with the other
    // long gaps.
    return effectLoop("ambience/drip", soft, rooms::cellar, 7, [](Random& dice) {
        return mix({{0.3f, 1, drop(dice)},
                    {1.9f, 0.7f, drop(dice)},
                    {3.8f, 0.9f, drop(dice)},
                    {4.02f, 0.35f, drop(dice)},
                    {5.5f, 0.8f, drop(dice)}});
    });
}

}  // namespace art::sounds
