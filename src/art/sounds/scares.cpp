/*
 * Builds the one-off frights. The bats are made in steps: wingbeat and squeak give single sounds,
 * passingBat strings them into one flight, and batsBurst overlays several flights on a rush of
 * air. The other frights are single mixes, in which the start of each layer carries the timing of
 * the scare.
 */
#include "art/sounds/scares.h"

#include "art/sounds/foley.h"

namespace art::sounds {
namespace {

/// One stroke of a bat's wing: a soft slap of skin on air, brighter at its start.
Wave wingbeat(Random& dice) {
    // One draw tunes both layers, so slap and rustle stay one wing: at 800 the burst falls from
    // 1760 to 800 and the rustle sits at 2000.
    const float hz = dice.between(500, 1100);
    return mix({{0, 1, burst(dice, dice.between(0.02f, 0.035f), {hz * 2.2f, hz})},
                {0.004f, 0.3f, rustle(dice, 0.04f, hz * 2.5f, {1, 0.3f, 0})}});
}

/// A bat's cry: a thin chirp that falls fast, sometimes twice.
Wave squeak(Random& dice) {
    const float hz = dice.between(3800, 6200), seconds = dice.between(0.025f, 0.05f);
    Wave cry = sine(seconds, {hz * 1.25f, hz, hz * 0.8f}, {0, 1, 0.6f, 0});
    // The pause is counted from the end of the first chirp, so the second never overlaps it.
    if (dice.chance(0.5f)) add(cry, seconds + dice.between(0.02f, 0.04f), 0.7f, sine(seconds, {hz * 1.3f, hz * 0.85f}));
    return cry;
}

/// One bat that passes the ear: its beats, `rate` a second, swell as it comes and fade as it goes.
Wave passingBat(Random& dice, float seconds) {
    Wave flight;
    const float rate = dice.between(11, 15), closest = dice.between(0.25f, 0.6f);
    // The gap is jittered by up to 15 percent around 1 / rate, so that the wings do not tick like
    // a clock. At a rate of 12.5 it runs from 0.068 to 0.092 s.
    for (float at = dice.between(0, 0.05f); at < seconds; at += 1 / rate * dice.between(0.85f, 1.15f)) {
        // A bell curve over the flight, 1 where the bat is closest. A quarter of the flight away
        // it is exp(-0.64), about 0.53, which gives a level of 0.6; the 0.15 below keeps far beats
        // audible.
        const float nearness = std::exp(-std::pow((at / seconds - closest) * 3.2f, 2.0f));
        add(flight, at, 0.15f + 0.85f * nearness, wingbeat(dice));
    }
    // Three chances of 0.7 each, so a bat may cry up to three times or not at all.
    for (int cry = 0; cry < 3; ++cry) {
        if (dice.chance(0.7f)) add(flight, dice.between(0.05f, seconds * 0.8f), 0.5f, squeak(dice));
    }
    return flight;
}

}  // namespace

SoundRecipe batsBurst() {
    return effect("scare/bats_burst", loud, rooms::timber, [](Random& dice) {
        Wave flock = mix({{0, 0.8f, burst(dice, 0.12f, {2400, 600})},
                          {0, 0.5f, air(dice, 1.6f, {500, 1300, 700}, 0.8f, {0.2f, 1, 0.6f, 0.2f, 0})}});
        // Only the nearest few are heard beat by beat; the rest are the rush behind them.
        for (int bat = 0; bat < 7; ++bat) {
            const float start = dice.between(0, 0.35f);
            add(flock, start, bat < 3 ? 0.9f : dice.between(0.25f, 0.45f), passingBat(dice, dice.between(1.1f, 1.6f)));
        }
        // Flights end at different times, from 1.1 s to 1.95 s, so the fade goes on the finished
        // flock and not on each bat. The start gets none, to keep the first burst sharp.
        return faded(std::move(flock), 0, 0.25f);
    });
}

SoundRecipe boardSprings() {
    return effect("scare/board_springs", plain, rooms::timber, [](Random& dice) {
        // Drawn once and used for both the creak and the clap, so that the same board goes up and
        // comes down. skullKnocks shares its bone in the same way.
        const Body board = wood(dice.between(190, 230), 0.12f);
        return mix({{0, 0.7f, creak(dice, board, 0.12f, {40, 160}, {0.5f, 1, 0})},
                    {0.1f, 0.8f, strike(dice, wood(420, 0.08f), 0.6f)},
                    {0.42f, 1, bounce(dice, board, 0.11f, 0.75f)},
                    {0.42f, 0.5f, thud(dice, 95, 0.2f)}});
    });
}

SoundRecipe skullKnocks() {
    return effect("scare/skull_knocks", plain, rooms::tunnel, [](Random& dice) {
        const Body bone = wood(dice.between(560, 640), 0.05f);
        return mix({{0, 1, bounce(dice, bone, 0.16f, 0.8f)},
                    {0, 0.5f, strike(dice, stone(1100), 0.8f)},
                    {0.3f, 0.3f, rattle(dice, bone, 0.6f, {24, 9}, {0.6f, 0.2f, 0})}});
    });
}

SoundRecipe skullSplashes() {
    return effect("scare/skull_splashes", plain, rooms::tunnel, [](Random& dice) {
        // Bone and stone strike together 0.02 s into the splash, and the bubbles wait until 0.25 s
        // so that they do not blur the knock.
        return mix({{0, 1, splash(dice, 0.9f, 700)},
                    {0.02f, 0.45f, strike(dice, stone(900), 0.7f)},
                    {0.02f, 0.35f, strike(dice, wood(600, 0.04f), 0.7f)},
                    {0.25f, 0.4f, bubbles(dice, 0.8f, 14, 520, {1, 0.4f, 0})}});
    });
}

SoundRecipe faceFlashes() {
    return effect("scare/face_flashes", violent, rooms::stairwell, [](Random& dice) {
        return mix({{0, 1, strings(dice, 1.2f, {1245, 1319, 1175}, 1, {1, 0.6f, 0.2f, 0})},
                    {0, 0.6f, bowed(dice, 1.4f, {1661, 1568}, 1, {1, 0.5f, 0.1f, 0})},
                    {0, 0.7f, drum(dice, 41, 1.2f)},
                    {0.02f, 0.5f, utter(dice, playerBreath, "hhaa", 0.45f, 260, {0.3f, 1, 0.2f})}});
    });
}

SoundRecipe headFliesAtHim() {
    return effect("scare/head_flies", violent, rooms::stairwell, [](Random& dice) {
        // Designated initializers must keep the order in which Throat declares its fields.
        const Throat drowned{.size = 0.95f, .rasp = 0.8f, .breath = 0.5f, .tremor = 0.06f};
        // Rush and shriek swell together, and the shock at 0.9 s strikes while both still sound.
        return mix({{0, 0.8f, air(dice, 1.1f, {300, 900, 2600}, 1.4f, {0, 0.3f, 0.7f, 1, 0})},
                    {0.1f, 1, utter(dice, drowned, "hiiiEEEaa", 0.95f, {700, 900, 1150}, {0, 0.4f, 0.8f, 1, 0.3f})},
                    {0.9f, 0.8f, shock(dice, 0.3f, 1568)}});
    });
}

}  // namespace art::sounds
