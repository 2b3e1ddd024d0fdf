/*
 * Gives the crow its voice, beak and wings from three small building blocks: a call, a throat
 * knock and a wing beat. The recipes place these on a timeline, either through `mix` or by calling
 * `add` with a start, a gain and a wave. `add` lengthens the target where needed, which is why
 * some waves can start out empty.
 */
#include "art/sounds/crow.h"

#include "art/sounds/foley.h"

namespace art::sounds {
namespace {

/// A raven's call: harsh, nasal and falling at its end.
Wave caw(Random& dice, float seconds, float hz) {
    // The call rises a little, then falls well below its start: 600 gives 540, 690, 600, 420.
    const Curve pitch{hz * 0.9f, hz * 1.15f, hz, hz * 0.7f};
    return driven(utter(dice, crowThroat, "kAAah", seconds, pitch, {0.4f, 1, 0.85f, 0.3f, 0}), 2.5f);
}

/// The hollow knock that ravens make deep in the throat.
Wave knock(Random& dice) {
    // Two short notes 0.11 s apart. The first lasts 0.09 s, so a 20 ms gap keeps them separate.
    return mix(
        {{0, 1, lowPassed(utter(dice, {.size = 0.75f, .rasp = 0.3f, .breath = 0.1f}, "o", 0.09f, 380), 1800)},
         {0.11f, 0.8f, lowPassed(utter(dice, {.size = 0.75f, .rasp = 0.3f, .breath = 0.1f}, "o", 0.08f, 420), 1800)}});
}

/// One down-stroke of a wing and the feathers' rattle on the way up.
Wave wingBeat(Random& dice, float strength) {
    // `strength` scales the three layers alike, so a weaker beat keeps its character. The last
    // layer ends at 0.3 s, which decides whether beats overlap when they are repeated.
    return mix({{0, strength, air(dice, 0.22f, {260, 520, 300}, 1.2f, {0, 1, 0.4f, 0})},
                {0.04f, 0.35f * strength, rustle(dice, 0.2f, 2400, {0, 1, 0.3f, 0})},
                {0.16f, 0.25f * strength, rustle(dice, 0.14f, 3200, {0, 0.6f, 0})}});
}

}  // namespace

SoundRecipe crowMutters() {
    return effectLoop("crow/mutters", soft, rooms::cellar, 18, [](Random& dice) {
        // The wave starts as 18 s of silence, the full loop. The last knock ends near 15.3 s and
        // the first caw waits until 0.6 s, so the loop joins in silence and needs no `bed`.
        Wave wave(samplesIn(18), 0);
        add(wave, 0.6f, 1, caw(dice, 0.55f, dice.between(520, 600)));
        add(wave, 1.35f, 0.8f, caw(dice, 0.45f, dice.between(480, 540)));
        add(wave, 5.2f, 0.6f, knock(dice));
        add(wave, 8.4f, 0.45f, driven(utter(dice, crowThroat, "rrEEr", 0.8f, {210, 240, 190}), 2));
        add(wave, 9.6f, 0.3f, rustle(dice, 0.5f, 1600));
        add(wave, 12.5f, 1, caw(dice, 0.6f, dice.between(540, 620)));
        add(wave, 15.1f, 0.5f, knock(dice));
        return wave;
    });
}

SoundRecipe crowShotAt() {
    return effect("crow/shot_at", loud, rooms::cellar, [](Random& dice) {
        Wave wings;
        // Beats start every 0.15 s, half a beat's length, so they overlap into a flurry. Their
        // gains fall 1, 0.85, 0.7, 0.55 as the fright passes.
        for (int beat = 0; beat < 4; ++beat)
            add(wings, 0.1f + 0.15f * float(beat), 1 - 0.15f * float(beat), wingBeat(dice, 1));
        return mix(
            {{0, 1,
              driven(utter(dice, crowThroat, "kAAAaa", 0.75f, {700, 980, 900, 620}, {0.6f, 1, 0.9f, 0.4f, 0}), 3.5f)},
             {0.05f, 0.7f, wings},
             {0.3f, 0.45f, rattle(dice, metal(900, 0.35f), 0.35f, 18)}});
    });
}

SoundRecipe crowPecking() {
    return effectLoop("crow/pecking", faint, rooms::cellar, 1.2f, [](Random& dice) {
        Wave wave;
        // The seed scatters 10 ms after each peck. The closing knock ends at about 1.14 s, inside
        // the 1.2 s loop.
        for (const float at : {0.3f, 0.62f}) {
            add(wave, at, 1, strike(dice, metal(dice.between(1700, 1900), 0.04f), 0.9f));
            add(wave, at + 0.01f, 0.4f, crackle(dice, 0.18f, 90, 4500));
        }
        add(wave, 0.95f, 0.2f, knock(dice));
        return wave;
    });
}

SoundRecipe crowWingBeats() {
    return effectLoop("crow/wing_beats", plain, rooms::cellar, 1.44f, [](Random& dice) {
        Wave wave;
        // Four beats of 0.36 s make exactly the 1.44 s loop, so the rhythm carries over the join.
        // The last beat starts at 1.08 s and ends by 1.38 s. A change to the count or the spacing
        // needs a new loop length.
        for (int beat = 0; beat < 4; ++beat) add(wave, 0.36f * float(beat), dice.between(0.85f, 1), wingBeat(dice, 1));
        return wave;
    });
}

}  // namespace art::sounds
