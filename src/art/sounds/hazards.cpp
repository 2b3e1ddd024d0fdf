/*
 * Renders the sounds of the gas, fire and bell traps as recipes, layering foley gestures and synth
 * noises at fixed starts, without state shared between them.
 */
#include "art/sounds/hazards.h"

#include "art/sounds/foley.h"

namespace art::sounds {

SoundRecipe freezeTrapFires() {
    return effect("hazard/freeze_trap_fires", loud, rooms::timber, [](Random& dice) {
        // Both jets of gas start at level zero and swell, so the valve is heard first. The crackle
        // is the last layer to end, at 2.2 s.
        return mix({{0, 0.8f, latch(dice, 1900)},
                    {0.02f, 0.5f, strike(dice, metal(470, 0.12f), 0.9f)},
                    {0.04f, 1, air(dice, 2, {9000, 6500, 4800}, 1.2f, {0, 1, 0.8f, 0.45f, 0})},
                    {0.05f, 0.45f, air(dice, 1.6f, {2600, 1800}, 4, {0, 1, 0.5f, 0})},
                    {0.3f, 0.5f, crackle(dice, 1.9f, 55, 4200, {0, 1, 0.7f, 0.3f, 0})},
                    {0.6f, 0.35f, creak(dice, glass(1300, 0.05f), 1.2f, {14, 30, 9}, {0, 0.8f, 1, 0})}});
    });
}

SoundRecipe gasCanBlast() {
    return effect("hazard/gas_can_blast", violent, rooms::timber, [](Random& dice) {
        // The clear burst leads by 10 ms; the driven one behind it sweeps from 1800 down to 240
        // and carries the roar.
        return mix({{0, 1, burst(dice, 0.35f, {6000, 900})},
                    {0, 1, thud(dice, 42, 1.1f)},
                    {0.01f, 0.8f, driven(burst(dice, 0.9f, {1800, 240}), 3)},
                    {0.05f, 0.55f, air(dice, 2.4f, {700, 260}, 0.7f, {1, 0.7f, 0.35f, 0})},
                    {0.25f, 0.3f, crackle(dice, 1.6f, 40, 1100)},
                    {0.35f, 0.25f, rattle(dice, metal(380, 0.2f), 1.4f, {14, 5}, {1, 0.3f, 0})},
                    {0.5f, 0.3f, shatter(dice, 1.2f, 1400)}});
    });
}

SoundRecipe tripwireBell() {
    return effect("hazard/tripwire_bell", loud, rooms::timber, [](Random& dice) {
        // One body serves all four strokes, which keeps their pitch the same. The gaps widen from
        // 0.44 to 0.48 and 0.52 s while the blows soften, as a swinging bell runs down.
        const Body brass = metal(880, 1.6f);
        return mix({{0, 0.3f, scrape(dice, metal(2600, 0.02f), 0.12f)},
                    {0.06f, 1, strike(dice, brass, 0.85f)},
                    {0.5f, 0.75f, strike(dice, brass, 0.8f)},
                    {0.98f, 0.5f, strike(dice, brass, 0.75f)},
                    {1.5f, 0.22f, strike(dice, brass, 0.6f)}});
    });
}

}  // namespace art::sounds
