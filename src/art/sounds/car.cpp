/*
 * Layers synthesised noises into the petrol loop and the car's three collisions. The collisions
 * put their heaviest blow at 0 and let lighter debris trail after it, so a caller can start them
 * at the moment of impact. The loop is built from overlong layers that `bed` takes.
 */
#include "art/sounds/car.h"

#include "art/sounds/foley.h"

namespace art::sounds {

SoundRecipe petrolPouring() {
    return effectLoop("car/petrol_pouring", plain, rooms::cellar, 3, [](Random& dice) {
        const float seconds = 3 + bedOverlap;
        // Few large bubbles carry the glug and many small ones the trickle. Each layer runs the
        // full `seconds`, so none drops out before the loop comes round.
        return bed(mix({{0, 1, bubbles(dice, seconds, 7, 210, 1)},
                        {0, 0.45f, bubbles(dice, seconds, 70, 760, 1)},
                        {0, 0.2f, air(dice, seconds, 1500, 2, 1)}}));
    });
}

SoundRecipe shutterRammed() {
    return effect("car/shutter_rammed", loud, rooms::cellar, [](Random& dice) {
        return mix({{0, 1, slam(dice, metal(61, 0.9f))},
                    {0, 0.6f, strike(dice, metal(170, 0.3f), 0.8f)},
                    {0.06f, 0.55f, rattle(dice, metal(118, 0.4f), 1.2f, {30, 16, 7}, {1, 0.4f, 0})}});
    });
}

SoundRecipe benchRammed() {
    return effect("car/bench_rammed", loud, rooms::cellar, [](Random& dice) {
        return mix({{0, 1, slam(dice, wood(85, 0.3f))},
                    {0, 0.7f, slam(dice, metal(104, 0.35f))},
                    {0.03f, 0.4f, crackle(dice, 0.4f, 260, 1700)},
                    {0.15f, 0.4f, rattle(dice, metal(880, 0.2f), 0.9f, {22, 6}, {1, 0.5f, 0})},
                    {0.5f, 0.3f, strike(dice, glass(1900, 0.3f), 0.9f)}});
    });
}

SoundRecipe breakingOut() {
    return effect("car/breaking_out", loud, rooms::close, [](Random& dice) {
        return mix(
            {{0, 1, burst(dice, 1.2f, {260, 70})},
             {0.1f, 0.7f, crackle(dice, 2.2f, 60, 420)},
             {0.1f, 0.8f, engine(dice, 8, {60, 85, 112, 70, 88, 96, 100}, {0.6f, 0.9f, 1, 0.45f, 0.2f, 0.08f, 0})},
             {0.4f, 0.35f, crackle(dice, 4.5f, 900, 2400, {0.3f, 0.8f, 1, 0.3f, 0})}});
    });
}

}  // namespace art::sounds
