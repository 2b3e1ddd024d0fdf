/*
 * The iron trap and the living one are given matching sounds for landing and for being pried open,
 * the iron from ringing metal and chain, the living from squelches and wooden clacks. The living
 * one also breathes and bites. Each recipe is a single mix whose offsets tell the story in order,
 * so a longer first layer means later starts for what follows it.
 */
#include "art/sounds/traps.h"

#include "art/sounds/foley.h"

namespace art::sounds {

SoundRecipe bearTrapOnFloor() {
    return effect("trap/iron_on_floor", plain, rooms::timber, [](Random& dice) {
        // The knocks begin 0.06 s apart and close up as the bounce dies, while the chain starts
        // under them at 0.05 s.
        return mix({{0, 1, thud(dice, 120, 0.18f)},
                    {0, 0.7f, bounce(dice, metal(340, 0.35f), 0.06f, 0.8f)},
                    {0.01f, 0.45f, strike(dice, wood(210, 0.12f), 0.6f)},
                    {0.05f, 0.5f, jingle(dice, 0.45f, 1300)}});
    });
}

SoundRecipe livingTrapOnFloor() {
    return effect("trap/living_on_floor", plain, rooms::timber, [](Random& dice) {
        return mix({{0, 1, thud(dice, 85, 0.22f)},
                    {0, 0.8f, squelch(dice, 0.35f, 700)},
                    {0.04f, 0.5f, rattle(dice, wood(1700, 0.03f), 0.35f, {30, 12}, {0.8f, 0.4f, 0})}});
    });
}

/// Nothing human breathes through it.
constexpr Throat maw{.size = 1.5f, .rasp = 0.6f, .breath = 0.9f};

SoundRecipe livingTrapBreath() {
    return effect("trap/living_breath", soft, rooms::timber, [](Random& dice) {
        // The breath out starts at 0.6 s, where the breath in stops, and at the 70 Hz that it sank
        // to, so the pair is heard as one breath.
        return mix({{0, 1, utter(dice, maw, "hhEEh", 0.6f, {90, 70}, {0.2f, 1, 0.6f, 0})},
                    {0.05f, 0.5f, bubbles(dice, 0.5f, 30, 650)},
                    {0.6f, 0.8f, utter(dice, maw, "hhoh", 0.7f, {70, 55}, {0.6f, 1, 0.3f, 0})},
                    {0.65f, 0.4f, squelch(dice, 0.3f, 450)}});
    });
}

SoundRecipe livingTrapSnap() {
    return effect("trap/living_snap", violent, rooms::timber, [](Random& dice) {
        // The rush of air lasts 0.06 s and the bite lands at 0.05 s, so the jaws are heard closing
        // just before they meet.
        return mix({{0, 0.5f, air(dice, 0.06f, {900, 2400}, 1.5f, {0, 1, 0})},
                    {0.05f, 1, squelch(dice, 0.4f, 900)},
                    {0.05f, 0.9f, strike(dice, wood(1200, 0.04f), 1)},
                    {0.06f, 0.8f, crackle(dice, 0.25f, 220, 2300)},
                    {0.06f, 0.7f, thud(dice, 70, 0.3f)},
                    {0.2f, 0.4f, bubbles(dice, 0.6f, 40, 500)}});
    });
}

SoundRecipe bearTrapPriedOpen() {
    return effect("trap/iron_pried_open", plain, rooms::timber, [](Random& dice) {
        // The creak quickens from 30 to 140 slips a second as the springs strain. It ends at 0.9
        // s, on the click of the latch, and the drop follows at 1.05 s.
        return mix({{0, 0.8f, creak(dice, metal(470, 0.2f), 0.9f, {30, 90, 140}, {0.3f, 1, 1, 0.4f})},
                    {0.1f, 0.5f, scrape(dice, metal(820, 0.15f), 0.7f, {0.2f, 1, 0.5f, 0})},
                    {0.9f, 0.7f, latch(dice, 980)},
                    {1.05f, 1, bounce(dice, metal(300, 0.3f), 0.08f)},
                    {1.05f, 0.6f, thud(dice, 110, 0.15f)},
                    {1.1f, 0.5f, jingle(dice, 0.45f, 1200)}});
    });
}

SoundRecipe livingTrapPriedOpen() {
    return effect("trap/living_pried_open", plain, rooms::timber, [](Random& dice) {
        return mix({{0, 1, squelch(dice, 1.0f, 520)},
                    {0.1f, 0.6f, creak(dice, wood(380, 0.08f), 0.8f, {20, 60, 35}, {0.2f, 1, 0.7f, 0})},
                    {0.75f, 0.7f, crackle(dice, 0.3f, 180, 1900)},
                    {1.05f, 0.9f, thud(dice, 80, 0.25f)},
                    {1.1f, 0.7f, squelch(dice, 0.45f, 380)}});
    });
}

}  // namespace art::sounds
