#include "art/sounds/statue.h"

#include <cmath>

#include "art/sounds/foley.h"

namespace art::sounds {
namespace {

/// Ice that gives: a dry crack that runs through it, with a ring of glass in it and the thump of a heavy lump.
Wave iceCracks(Random& dice, float hz) {
    return mix({{0, 1, strike(dice, glass(hz, 0.06f), 0.95f)},
                {0, 0.7f, crackle(dice, 0.18f, 900, hz * 4, {1, 0.6f, 0})},
                {0, 0.5f, strike(dice, stone(hz * 0.3f), 0.8f)}});
}

/// A lump of ice that lands on boards, skips and slides.
Wave lumpLands(Random& dice, float hz, float weight) {
    return mix({{0, weight, thud(dice, 70 + 40 * (1 - weight), 0.25f)},
                {0, 0.8f, bounce(dice, stone(hz, 0.05f), dice.between(0.08f, 0.14f), 0.85f)},
                {0, 0.35f, strike(dice, glass(hz * 2.7f, 0.04f), 0.9f)},
                {0.05f, 0.2f, scrape(dice, stone(hz * 1.6f), dice.between(0.2f, 0.4f), {1, 0.4f, 0})}});
}

}  // namespace

SoundRecipe vormaShatters() {
    return effect("vorma/shatters", violent, rooms::timber, [](Random& dice) {
        Wave breaking = mix({{0, 1, iceCracks(dice, 1300)},
                             {0.07f, 0.8f, iceCracks(dice, 900)},
                             {0.16f, 0.6f, crackle(dice, 0.5f, 260, 3200, {0.8f, 1, 0.3f, 0})}});
        // The head and the arms come down first, then the trunk, then the splinters.
        const struct {
            float at, hz, weight;
        } lumps[] = {{0.32f, 620, 0.5f}, {0.4f, 700, 0.4f}, {0.47f, 560, 0.45f}, {0.62f, 380, 1}};
        for (const auto& lump : lumps)
            add(breaking, lump.at + dice.spread(0.02f), 0.9f, lumpLands(dice, lump.hz, lump.weight));
        for (int splinter = 0; splinter < 16; ++splinter) {
            const float lateness = std::pow(dice.unit(), 1.6f);
            add(breaking, 0.35f + lateness * 1.2f, 0.35f - 0.25f * lateness,
                bounce(dice, glass(dice.between(1800, 4200), 0.03f), dice.between(0.04f, 0.09f), 0.95f));
        }
        return normalized(std::move(breaking));
    });
}

}  // namespace art::sounds
