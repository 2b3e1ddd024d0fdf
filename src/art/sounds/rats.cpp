/*
 * Makes the rats' voices and footfalls from two local builders, peep for a cry and patter for
 * running feet. The public functions set those on a time line, with teeth, breath and scratches
 * from the foley helpers around them. A cry is steered by two curves, one for pitch and one for
 * level, so a new call needs only new curves.
 */
#include "art/sounds/rats.h"

#include <fmt/format.h>

#include "art/sounds/foley.h"

namespace art::sounds {
namespace {

/// One cry of a rat: a thin whistle of the larynx, rich in its second partial, that wobbles quickly in pitch and is
/// pushed out in pulses of breath.
Wave peep(Random& dice, float seconds, const Curve& hz, const Curve& level = {0, 1, 0.7f, 0}) {
    const float wobble = dice.between(0.03f, 0.06f);
    // All the layers below follow this one shaken curve, so the partials stay locked together:
    // where it reads 4000 they lie at 4000, 8000 and 12000, with the breath at 4800.
    const Curve shaken = hz.times(1 + wobble * dice.spread(1));
    Wave voice = mix({{0, 1, sine(seconds, shaken)},
                      {0, 0.45f, sine(seconds, shaken.times(2))},
                      {0, 0.12f, sine(seconds, shaken.times(3))},
                      {0, 0.2f, air(dice, seconds, shaken.times(1.2f), 6, 1)}});
    // The level goes on after the flutter, so a curve that ends at 0 still closes the cry in
    // silence.
    return shaped(fluttering(dice, std::move(voice), 38, 0.55f), level);
}

/// The patter of four small feet, with a scratch of claws on each.
Wave patter(Random& dice, float seconds) {
    Wave feet;
    // The first foot falls at 0 and the last one starts before the end, though it may sound past
    // it. For 0.25 s that makes about 5 to 13 feet; a length of 0 gives an empty wave.
    for (float at = 0; at < seconds; at += dice.between(0.02f, 0.05f)) {
        add(feet, at, dice.between(0.4f, 1), strike(dice, wood(dice.between(1800, 2600), 0.012f), 0.9f));
        add(feet, at, dice.between(0.2f, 0.5f), crackle(dice, 0.03f, 500, 4200, {1, 0.3f, 0}));
    }
    return feet;
}

}  // namespace

std::vector<SoundRecipe> ratSqueaks() {
    std::vector<SoundRecipe> takes;
    for (int take = 1; take <= 2; ++take) {
        takes.push_back(effect(fmt::format("rat/squeak_{}", take), soft, rooms::timber, [](Random& dice) {
            // The first peep lasts 0.09 s at most and the second starts at 0.1 s at the earliest,
            // so the two never run together.
            const float hz = dice.between(3400, 4400), gap = dice.between(0.1f, 0.16f);
            return mix({{0, 1, peep(dice, dice.between(0.06f, 0.09f), {hz * 0.9f, hz * 1.08f, hz})},
                        {gap, 0.7f, peep(dice, dice.between(0.05f, 0.08f), {hz, hz * 1.12f, hz * 0.95f})},
                        {0, 0.15f, air(dice, 0.3f, 5200, 1.2f, {0, 1, 0.4f, 0})}});
        }));
    }
    return takes;
}

SoundRecipe ratBites() {
    return effect("rat/bite", loud, rooms::timber, [](Random& dice) {
        // The teeth click at 0.12 s, inside the 0.14 s hiss, so the bite cuts the hiss short; the
        // squeal follows 0.04 s later.
        return mix({{0, 0.4f, air(dice, 0.14f, {4200, 6000}, 1.5f, {0, 1, 0.3f})},
                    {0.12f, 1, strike(dice, wood(3100, 0.015f), 1)},
                    {0.13f, 0.6f, squelch(dice, 0.12f, 1500)},
                    {0.16f, 0.9f, peep(dice, 0.32f, {3600, 5200, 4700, 3900}, {0.4f, 1, 1, 0.6f, 0})},
                    {0.52f, 0.6f, peep(dice, 0.18f, {4800, 4100, 3300})}});
    });
}

SoundRecipe ratShrieks() {
    return effect("rat/shriek", plain, rooms::timber, [](Random& dice) {
        return mix({{0, 1, peep(dice, 0.38f, {4400, 5600, 5000, 3600}, {0.5f, 1, 0.9f, 0.5f, 0})},
                    {0.42f, 0.8f, peep(dice, 0.26f, {5200, 4600, 3400}, {0.6f, 1, 0.6f, 0})},
                    {0, 0.5f, patter(dice, 0.7f)}});
    });
}

SoundRecipe ratClaws() {
    return effect("rat/claws", faint, rooms::close, [](Random& dice) {
        return mix({{0, 1, patter(dice, 0.25f)}, {0, 0.3f, scrape(dice, wood(2200, 0.02f), 0.25f, {0.4f, 1, 0})}});
    });
}

}  // namespace art::sounds
