/*
 * Makes the sauna's steam, a loop, and the blow that throws its bar, a single effect.
 */
#include "art/sounds/sauna.h"

#include "art/sounds/foley.h"

namespace art::sounds {

SoundRecipe steamHiss() {
    return effectLoop("sauna/steam_hiss", soft, rooms::timber, 6, [](Random& dice) {
        // Each layer has to last for the loop plus the overlap that bed works with. The 6 stands
        // here and in the effectLoop call, so change both together.
        const float seconds = 6 + bedOverlap;
        return bed(mix({{0, 1, air(dice, seconds, {5200, 4400, 5900, 4700, 5300}, 0.7f, {0.7f, 1, 0.6f, 0.9f, 0.75f})},
                        {0, 0.5f, air(dice, seconds, {1700, 1300, 1900}, 1.4f, {0.5f, 0.9f, 0.6f, 1})},
                        {0, 0.3f, crackle(dice, seconds, 7, 3600, {1, 0.6f, 1, 0.8f})},
                        {0, 0.05f, hum(seconds, 50, 350)}}));
    });
}

SoundRecipe saunaBarKnockedOff() {
    return effect("sauna/bar_knocked_off", plain, rooms::cellar, [](Random& dice) {
        // The scrape ends at about 0.31 s and the wood lands at 0.5 s; the gap is the bar's fall.
        return mix({{0, 1, slam(dice, wood(118, 0.22f), 0.6f)},
                    {0.01f, 0.45f, strike(dice, metal(470, 0.35f), 0.8f)},
                    {0.06f, 0.4f, scrape(dice, metal(560, 0.12f), 0.25f)},
                    {0.5f, 0.9f, bounce(dice, wood(150, 0.22f), 0.11f)},
                    {0.52f, 0.3f, scrape(dice, stone(300), 0.5f, {1, 0.5f, 0})}});
    });
}

}  // namespace art::sounds
