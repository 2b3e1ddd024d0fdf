/*
 * Short musical frights and clicks are assembled from strings, voices, drums and struck bodies.
 * Each function hands effect a name, a loudness, a room and a lambda, and the lambda returns one
 * mix. The timing lives in the start offsets, which are written out by hand: when a layer's length
 * changes, the offsets of those that answer it must move too.
 */
#include "art/sounds/stings.h"

#include "art/sounds/foley.h"

namespace art::sounds {

SoundRecipe caught() {
    return effect("sting/caught", violent, rooms::stairwell, [](Random& dice) {
        // The scream enters 0.03 s late, so that the attack of the crash is heard first.
        return mix(
            {{0, 1, shock(dice, 2.2f, 880)}, {0.03f, 0.9f, shriek(dice, "hAAAaah", 1.4f, {480, 760, 820, 700, 420})}});
    });
}

SoundRecipe caughtInNightmare() {
    return effect("sting/caught_in_nightmare", loud, rooms::dream, [](Random& dice) {
        return mix(
            {{0, 1,
              driven(utter(dice, {.size = 1.8f, .rasp = 1, .breath = 0.3f}, "roaaaouu", 2.1f, {70, 105, 85, 48}), 4)},
             {0, 0.5f, scrape(dice, metal(310, 1), 1.5f, {1, 0.5f, 0})},
             {0, 0.6f, drum(dice, 38, 1.5f)}});
    });
}

SoundRecipe caughtUnderBed() {
    return effect("sting/caught_under_bed", violent, rooms::timber, [](Random& dice) {
        // The whisper runs from 0.05 s to 0.55 s, and the cackle starts exactly where it stops.
        return mix({{0, 1, shock(dice, 1.8f, 1245)},
                    {0.05f, 0.5f, utter(dice, vormaWhisper, "hhAAS", 0.5f, 300)},
                    {0.55f, 0.8f, shriek(dice, "hAhAhAhAhaah", 1.3f, {620, 700, 560, 380})}});
    });
}

SoundRecipe mannequinTurns() {
    return effect("sting/mannequin_turns", loud, rooms::stairwell, [](Random& dice) {
        return mix({{0, 0.8f, creak(dice, wood(310, 0.07f), 0.6f, {18, 60, 35}, {1, 1, 0.5f})},
                    {0, 0.7f, piano(dice, 58, 2.2f)},
                    {0, 0.6f, strings(dice, 1.7f, {1480, 1570, 1980}, 0.9f, {1, 0.7f, 0.4f, 0})},
                    {0, 0.4f, bowed(dice, 1.7f, {1570, 1640, 2150}, 1, {1, 0.6f, 0.3f, 0})}});
    });
}

SoundRecipe scaryRecord() {
    return effect("sting/scary_record", plain, rooms::stairwell, [](Random& dice) {
        // The surface crackle lies outside the band-pass and outlasts the song, which ends at 4.8
        // s. The last three pitches, 250, 170 and 80, drop far below the tune: that is the
        // turntable running down.
        return mix(
            {{0, 0.6f, thud(dice, 120, 0.1f)},
             {0, 0.3f, crackle(dice, 5, 45, 2800, {1, 1, 1, 0.4f})},
             {0.4f, 1,
              bandPassed(utter(dice, {.rasp = 0.15f, .breath = 0.15f, .tremor = 0.035f}, "luuulaaaluuuleeeloooaaaa",
                               4.4f, {440, 440, 440, 349, 330, 349, 294, 294, 250, 170, 80}, {0.6f, 1, 1, 0.9f, 0}),
                         1000, 0.9f)}});
    });
}

SoundRecipe dayStart() {
    return effect("sting/day_start", loud, rooms::dream, [](Random& dice) {
        // The bell at 147 Hz sits two octaves above the piano's 36.7 Hz, so the two fuse.
        return mix({{0, 1, piano(dice, 36.7f, 4.5f)},
                    {0, 0.7f, drum(dice, 44, 1.8f)},
                    {0, 0.55f, strike(dice, metal(147, 4.5f), 0.6f)},
                    {0.1f, 0.18f, bowed(dice, 3.4f, {1175, 1165, 1109}, 0.4f)}});
    });
}

SoundRecipe splashSting() {
    return effect("sting/splash_sting", loud, rooms::dream, [](Random& dice) {
        // Everything turns on the 2 s mark: the strings swell up to it, the reversed strike brings
        // its attack there, and drum, crackle and piano start on it. Move one and the rest must
        // follow. The fade is applied before the reversal, so the strike's faded tail becomes a
        // soft beginning.
        return mix({{0, 0.5f, strings(dice, 2, {147, 156}, 0.7f, {0, 0.15f, 0.4f, 1})},
                    {0, 0.4f, reversed(faded(strike(dice, metal(330, 2), 0.8f), 0, 0.5f))},
                    {0, 0.5f, tine(dice, 880, 0)},
                    {2, 1, drum(dice, 46, 1.6f)},
                    {2, 0.5f, crackle(dice, 0.12f, 900, 3000)},
                    {2, 0.7f, piano(dice, 73.4f, 3)}});
    });
}

SoundRecipe menuClick() {
    return effect("sting/menu_click", soft, rooms::close, [](Random& dice) {
        return mix(
            {{0, 1, strike(dice, wood(640, 0.05f), 0.85f)}, {0.035f, 0.45f, strike(dice, metal(1900, 0.04f), 0.9f)}});
    });
}

SoundRecipe optionsClick() {
    return effect("sting/options_click", soft, rooms::close, [](Random& dice) {
        // A hardness of 0.7, against 0.85 for the menu's click, lowers the cutoff of the blow from
        // about 6950 Hz to 3870 Hz, which makes this tap duller.
        return mix({{0, 1, strike(dice, wood(450, 0.05f), 0.7f)}, {0.05f, 0.3f, strike(dice, wood(880, 0.03f), 0.8f)}});
    });
}

SoundRecipe menuBearTrap() {
    return effect("sting/menu_bear_trap", loud, rooms::stairwell, [](Random& dice) {
        return mix({{0, 1, trapJaws(dice)}, {0.035f, 0.5f, drum(dice, 55, 0.9f)}});
    });
}

}  // namespace art::sounds
