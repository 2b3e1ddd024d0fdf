/*
 * The weapons are told as sequences of small mechanical events: latches, knocks, scrapes and
 * rushes of air, each placed by its offset in one mix. Shots stack their layers within a few
 * hundredths of a second, so they are heard as one event, whereas the loading and handling sounds
 * space theirs out so that each action can be followed.
 */
#include "art/sounds/weapons.h"

#include "art/sounds/foley.h"

namespace art::sounds {

SoundRecipe crossbowShoot() {
    return effect("weapon/crossbow_shoot", loud, rooms::timber, [](Random& dice) {
        // The metal trigger clicks first; the wooden knock and the humming string answer together
        // 0.015 s later, and the dart's rush of air after them.
        return mix({{0, 0.5f, strike(dice, metal(1700, 0.04f), 0.95f)},
                    {0.015f, 1, strike(dice, wood(260, 0.1f), 0.9f)},
                    {0.015f, 0.6f, decaying(hum(0.4f, {150, 118, 112}, 1800))},
                    {0.03f, 0.4f, air(dice, 0.25f, {4200, 1500}, 3, {1, 0.3f, 0})}});
    });
}

SoundRecipe crossbowLoad() {
    return effect("weapon/crossbow_load", plain, rooms::close, [](Random& dice) {
        // The creak quickens from 30 to 170 slips a second as the string tightens and ends at 0.45
        // s, just before the catch at 0.48 s.
        return mix({{0, 0.5f, creak(dice, wood(420, 0.05f), 0.45f, {30, 80, 170}, {0.3f, 1, 0.8f})},
                    {0.05f, 0.4f, ratchet(dice, metal(1400, 0.04f), 0.4f, 14)},
                    {0.48f, 1, latch(dice, 1200)},
                    {0.7f, 0.4f, strike(dice, wood(850, 0.04f))}});
    });
}

SoundRecipe shotgunFire() {
    return effect("weapon/shotgun_fire", violent, rooms::stairwell, [](Random& dice) {
        // The three parts of the blast are mixed first and driven as one, so they distort each
        // other into a single roar. The faint crackle stays outside the drive, which would
        // otherwise thicken it.
        return mix({{0, 1,
                     driven(mix({{0, 1, burst(dice, 0.45f, {2400, 500, 250})},
                                 {0, 1, thud(dice, 56, 0.55f)},
                                 {0, 0.8f, burst(dice, 0.05f, 4500)}}),
                            6)},
                    {0.2f, 0.06f, crackle(dice, 1.1f, 70, 3000)}});
    });
}

SoundRecipe shotgunLoad() {
    return effect("weapon/shotgun_load", plain, rooms::close, [](Random& dice) {
        // Metal and wood strike together at 0.62 s, which makes the closing snap one heavy sound.
        return mix({{0, 0.7f, latch(dice, 880)},
                    {0.22f, 0.3f, scrape(dice, metal(1300, 0.05f), 0.14f)},
                    {0.37f, 0.5f, strike(dice, wood(620, 0.05f), 0.7f)},
                    {0.62f, 1, strike(dice, metal(560, 0.13f), 0.95f)},
                    {0.62f, 0.6f, strike(dice, wood(210, 0.08f))}});
    });
}

SoundRecipe shotgunTakenEmpty() {
    return effect("weapon/shotgun_taken_empty", soft, rooms::close, [](Random& dice) {
        return mix({{0, 0.4f, rustle(dice, 0.25f, 1700)},
                    {0.05f, 0.6f, strike(dice, wood(270, 0.08f), 0.55f)},
                    {0.2f, 1, latch(dice, 980)},
                    {0.28f, 0.3f, air(dice, 0.18f, 540, 14, {1, 0.3f, 0})}});
    });
}

SoundRecipe shotgunTakenLoaded() {
    return effect("weapon/shotgun_taken_loaded", plain, rooms::close, [](Random& dice) {
        // The second latch is pitched lower, 1380 against 1500 Hz, so that two hammers are heard,
        // not one repeated.
        return mix({{0, 0.3f, rustle(dice, 0.25f, 1500)},
                    {0.04f, 0.5f, strike(dice, wood(240, 0.08f), 0.55f)},
                    {0.22f, 0.9f, latch(dice, 1500)},
                    {0.44f, 1, latch(dice, 1380)}});
    });
}

SoundRecipe pepperSprayHiss() {
    return effect("weapon/pepper_spray", plain, rooms::close, [](Random& dice) {
        // Both hisses start under the opening spit and stop together at 1.08 s; the low one gives
        // body to the high one.
        return mix({{0, 0.5f, burst(dice, 0.1f, 3800)},
                    {0.03f, 1, air(dice, 1.05f, {7200, 6400, 6000}, 0.8f, {0.4f, 1, 0.95f, 0.9f, 0.85f, 0})},
                    {0.03f, 0.35f, air(dice, 1.05f, {2600, 2300}, 1.6f, {0.5f, 1, 0.9f, 0.8f, 0})}});
    });
}

}  // namespace art::sounds
