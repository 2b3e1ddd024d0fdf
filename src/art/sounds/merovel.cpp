/*
 * Builds a character's breaths, cries, steps and sword sounds from a few shared helpers. gurgle
 * lies under both breath and cry, wetStep is repeated by steps, and two throats, one voiced and
 * one whispered, supply her voice, so a change to a helper or a throat is heard in several recipes
 * at once. The loops are not passed through bed; their parts are timed to finish within the period
 * given to effectLoop.
 */
#include "art/sounds/merovel.h"

#include "art/sounds/foley.h"

namespace art::sounds {
namespace {

/// A young woman's throat with water standing in it: clear folds, a little breath, and a flutter.
constexpr Throat merovelThroat{.size = 0.96f, .rasp = 0.35f, .breath = 0.3f, .tremor = 0.05f};
// The size is that of merovelThroat, so voice and whisper pass for one person, while breath rises
// from 0.3 to 0.85.
constexpr Throat merovelWhisper{.size = 0.96f, .rasp = 0.6f, .breath = 0.85f, .tremor = 0.04f};

/// Water moving in the chest, under whatever she does with her voice.
Wave gurgle(Random& dice, float seconds, float rate, float hz) {
    return mix({{0, 1, bubbles(dice, seconds, rate, hz, {0.3f, 1, 0.8f, 0.2f})},
                {0, 0.5f, fluttering(dice, air(dice, seconds, {hz * 0.5f, hz * 0.8f, hz * 0.6f}, 3), 30, 0.9f)}});
}

/// One breath: air drawn in over water, and let out with a wet rattle.
Wave breath(Random& dice, float in, float out, float pitch) {
    // The rows that start at in or later make the exhale, so the whole lasts in + out. The rattle
    // covers the exhale from 0.3 to 0.8 of its length: with 1.1 and 1.5 that is 1.55 s to 2.3 s.
    return mix(
        {{0, 0.8f, utter(dice, merovelWhisper, "hii", in, {pitch * 1.6f, pitch * 1.9f}, {0.2f, 1, 0.6f, 0})},
         {0, 0.6f, gurgle(dice, in, 26, 900)},
         {in, 1, utter(dice, merovelWhisper, "hooh", out, {pitch, pitch * 0.8f}, {0.8f, 1, 0.5f, 0})},
         {in, 0.7f, gurgle(dice, out, 40, 520)},
         {in + out * 0.3f, 0.3f, utter(dice, {.size = 1, .rasp = 1, .breath = 0.2f}, "EE", out * 0.5f, {60, 45})}});
}

/// Her voice at a pitch, with water boiling in it and an undertone a little flat.
Wave cry(Random& dice, std::string_view sounds, float seconds, const Curve& pitch) {
    // The same sounds are voiced three times, at 1, 1.01 and 0.98 times the pitch. At 700 that
    // gives 700, 707 and 686, and voices so close beat against each other.
    return mix({{0, 1, driven(utter(dice, merovelThroat, sounds, seconds, pitch, {0.5f, 1, 0.9f, 0.7f, 0}), 1.3f)},
                {0, 0.35f, utter(dice, merovelWhisper, sounds, seconds, pitch.times(1.01f), {0.5f, 1, 0.8f, 0})},
                {0, 0.5f, fluttering(dice, utter(dice, merovelThroat, sounds, seconds, pitch.times(0.98f)), 22, 0.7f)},
                {0, 0.4f, gurgle(dice, seconds, 55, 700)}});
}

/// A bare sole laid on wet boards, and the hem that follows it.
Wave wetStep(Random& dice, float stride) {
    // The foot's own layers have fixed lengths, but the hem scales with stride and ends at 0.85 of
    // it, before the next step. At a stride of 0.5 s it drags from 0.125 s to 0.425 s.
    return mix({{0, 0.8f, thud(dice, dice.between(70, 90), 0.12f)},
                {0, 1, squelch(dice, 0.14f, dice.between(600, 800))},
                {0.02f, 0.35f, splash(dice, 0.2f, dice.between(1400, 1900))},
                {stride * 0.25f, 0.45f, air(dice, stride * 0.6f, {700, 1100, 600}, 1.5f, {0, 1, 0.6f, 0})},
                {stride * 0.3f, 0.2f, bubbles(dice, stride * 0.4f, 25, 1200)}});
}

Wave steps(Random& dice, float seconds, int count) {
    Wave walk;
    // count has to be at least 1, since it divides here.
    const float stride = seconds / float(count);
    for (int step = 0; step < count; ++step) {
        // Every step is made afresh and moved by a small share of the stride, so the walk does not
        // tick like a clock.
        add(walk, stride * (float(step) + dice.spread(0.04f)), dice.between(0.8f, 1), wetStep(dice, stride));
    }
    return walk;
}

/// Old iron, pitted by the water.
Wave blade(Random& dice) {
    return mix({{0, 1, strike(dice, metal(dice.between(820, 900), 0.5f), 0.9f)},
                {0, 0.5f, strike(dice, metal(2370, 0.25f), 1)},
                {0, 0.4f, burst(dice, 0.05f, 3200)}});
}

}  // namespace

SoundRecipe merovelBreathSlow() {
    return effectLoop("merovel/breath_slow", soft, rooms::timber, 6, [](Random& dice) {
        // The second breath ends at 3.2 + 1.2 + 1.6 = 6 s, exactly the loop's length; longer
        // breaths would run past it.
        return mix({{0.2f, 1, breath(dice, 1.1f, 1.5f, 170)}, {3.2f, 0.9f, breath(dice, 1.2f, 1.6f, 160)}});
    });
}

SoundRecipe merovelBreathFast() {
    return effectLoop("merovel/breath_fast", plain, rooms::timber, 3, [](Random& dice) {
        Wave panting;
        // A breath lasts 0.7 s and the next starts after 0.75 s, so the last one ends at 2.95 s,
        // inside the 3 s loop.
        for (int i = 0; i < 4; ++i) add(panting, 0.75f * float(i), 1, breath(dice, 0.3f, 0.4f, 230));
        return panting;
    });
}

SoundRecipe merovelHurt() {
    return effect("merovel/hurt", loud, rooms::timber, [](Random& dice) {
        return mix({{0, 1, cry(dice, "AAaE", 0.8f, {520, 640, 430, 300})},
                    {0.75f, 0.7f, splash(dice, 0.5f, 900)},
                    {0.8f, 0.6f, utter(dice, merovelWhisper, "hE hE", 0.7f, {200, 160})}});
    });
}

SoundRecipe merovelFrozen() {
    return effect("merovel/frozen", plain, rooms::timber, [](Random& dice) {
        return mix({{0, 1, utter(dice, merovelWhisper, "hiiiii", 1.4f, {260, 300, 240}, {0.4f, 1, 0.7f, 0})},
                    {0, 0.5f, gurgle(dice, 0.8f, 50, 800)},
                    {0.6f, 0.7f, crackle(dice, 1.5f, 90, 3800, {0, 1, 0.6f, 0})}});
    });
}

SoundRecipe merovelSighting() {
    return effect("merovel/sighting", loud, rooms::stairwell, [](Random& dice) {
        // The cry starts at 0.35 s, where the intake ends, and covers the brief exhale of 0.1 s
        // that breath also makes.
        return mix({{0, 0.5f, breath(dice, 0.35f, 0.1f, 240)},
                    {0.35f, 1, cry(dice, "aaAAAiie", 1.9f, {380, 700, 760, 720, 560})}});
    });
}

SoundRecipe merovelSwordHit() {
    return effect("merovel/sword_hit", loud, rooms::timber, [](Random& dice) {
        return mix(
            {{0, 1, blade(dice)}, {0, 0.6f, strike(dice, wood(140, 0.2f), 0.9f)}, {0, 0.5f, thud(dice, 80, 0.2f)}});
    });
}

SoundRecipe merovelScream() {
    return effect("merovel/scream", loud, rooms::stairwell, [](Random& dice) {
        return mix({{0, 1, cry(dice, "iiiAAAaaa", 2.3f, {900, 1100, 1020, 800, 520})},
                    {1.8f, 0.5f, gurgle(dice, 0.8f, 60, 600)}});
    });
}

SoundRecipe merovelSwordSwing() {
    return effect("merovel/sword_swing", plain, rooms::timber, [](Random& dice) {
        // 860 is the middle of the range from which blade picks its pitch, so the swing hints at
        // the same steel.
        return mix({{0, 1, swish(dice, 0.4f, 900)}, {0.05f, 0.15f, strike(dice, metal(860, 0.4f), 0.2f)}});
    });
}

SoundRecipe merovelPain() {
    return effect("merovel/pain", plain, rooms::timber, [](Random& dice) {
        return mix({{0, 1, cry(dice, "EEhh", 0.7f, {330, 360, 250})}, {0.4f, 0.6f, gurgle(dice, 0.6f, 45, 650)}});
    });
}

SoundRecipe merovelDeath() {
    return effect("merovel/death", loud, rooms::stairwell, [](Random& dice) {
        // The gurgle starts under the cry at 1.6 s and outlasts it by a second, to 3.2 s.
        return mix({{0, 1, cry(dice, "AAAaaooo", 2.2f, {640, 700, 520, 340, 200})},
                    {1.6f, 0.8f, gurgle(dice, 1.6f, 35, 480)},
                    {2.3f, 0.4f, splash(dice, 0.8f, 700)}});
    });
}

SoundRecipe merovelStepsPatrol() {
    return effectLoop("merovel/steps_patrol", soft, rooms::timber, 4, [](Random& dice) { return steps(dice, 4, 8); });
}

SoundRecipe merovelStepsChase() {
    // The stride is 2.8 / 8 = 0.35 s, against 0.5 s on patrol. The 2.8 is written twice and must
    // agree, or the steps would not fill the loop.
    return effectLoop("merovel/steps_chase", plain, rooms::timber, 2.8f,
                      [](Random& dice) { return steps(dice, 2.8f, 8); });
}

}  // namespace art::sounds
