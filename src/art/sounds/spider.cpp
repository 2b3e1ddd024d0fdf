/*
 * Four recipes are layered here from bands of noise, dry clicks and blows on wood. A recipe pairs
 * a name, a loudness and a room with a lambda that draws its chances from the dice it is given.
 * Inside, mix places each layer by start in seconds, gain and wave. Layers are built in the order
 * listed, so swapping them changes the draws that later ones get.
 */
#include "art/sounds/spider.h"

#include "art/sounds/foley.h"

namespace art::sounds {

namespace {

/// Air forced out between stiff plates: no voice, only a band of noise that opens and closes.
Wave hiss(Random& dice, float seconds, const Curve& hz, const Curve& level) {
    // The upper band follows the lower at 1.9 times its frequency, 1800 Hz giving 3420, and shares
    // its level, so both open and close together.
    return mix({{0, 1, air(dice, seconds, hz, 2.2f, level)}, {0, 0.45f, air(dice, seconds, hz.times(1.9f), 5, level)}});
}

/// Fangs and mouthparts working: quick dry clicks of horn.
Wave chitter(Random& dice, float seconds, const Curve& rate, const Curve& level = {0.4f, 1, 0.7f, 0}) {
    // Ratchet keeps nearly even time and rattle a ragged one; at 0.7 of the rate, 40 clicks a
    // second against 28, the two layers do not fall into step.
    return mix({{0, 1, ratchet(dice, wood(2600, 0.012f), seconds, rate, level)},
                {0.004f, 0.5f, rattle(dice, wood(4100, 0.008f), seconds, rate.times(0.7f), level)}});
}

/// Eight hard feet on boards, too many and too quick for anything that walks on two.
Wave scuttle(Random& dice, float seconds, const Curve& level = {0.5f, 1, 0.8f, 0.3f}) {
    return mix({{0, 1, rattle(dice, wood(210, 0.05f), seconds, {26, 34, 30}, level)},
                {0, 0.35f, crackle(dice, seconds, 60, 1800, level)}});
}

}  // namespace

SoundRecipe spiderSees() {
    return effect("spider/sees", loud, rooms::timber, [](Random& dice) {
        return mix({{0, 1, hiss(dice, 1.3f, {1800, 2600, 3400, 2900}, {0, 0.6f, 1, 0.7f, 0})},
                    {0.05f, 0.7f, chitter(dice, 1.1f, {18, 30, 24})},
                    {0.35f, 0.55f, scuttle(dice, 1.2f)}});
    });
}

SoundRecipe spiderBites() {
    return effect("spider/bites", violent, rooms::timber, [](Random& dice) {
        // The fangs snap at 0.42 s, just before the opening hiss and chitter end at 0.45 s;
        // squelch and thud follow 0.02 s apart, so they merge into one bite.
        return mix({{0, 0.8f, hiss(dice, 0.45f, {2400, 4200}, {0.2f, 1, 0.4f})},
                    {0, 0.9f, chitter(dice, 0.45f, {40, 55}, {0.6f, 1, 0.3f})},
                    {0.42f, 1, strike(dice, wood(1500, 0.03f), 0.95f)},
                    {0.44f, 0.9f, squelch(dice, 0.35f, 420)},
                    {0.46f, 0.6f, thud(dice, 70, 0.25f)},
                    {0.5f, 0.5f, hiss(dice, 0.7f, {2000, 1400}, {1, 0.5f, 0})}});
    });
}

SoundRecipe spiderDies() {
    return effect("spider/dies", loud, rooms::timber, [](Random& dice) {
        return mix({{0, 1, driven(air(dice, 1.1f, {3800, 2600, 1500, 900}, 9, {1, 0.9f, 0.5f, 0}), 2)},
                    {0, 0.6f, chitter(dice, 1.6f, {45, 25, 9}, {1, 0.7f, 0.4f, 0})},
                    {0.3f, 0.7f, thud(dice, 90, 0.3f)},
                    {0.5f, 0.6f, scuttle(dice, 1.5f, {1, 0.6f, 0.25f, 0})},
                    {1.2f, 0.4f, hiss(dice, 0.9f, {1200, 700}, {0.6f, 0.3f, 0})}});
    });
}

SoundRecipe spiderHatchFalls() {
    return effect("spider/hatch_falls", loud, rooms::timber, [](Random& dice) {
        // The creak ends at 0.25 s, a hair after the slam at 0.24 s, which leaves no gap between
        // swing and impact.
        return mix({{0, 0.4f, creak(dice, wood(140), 0.25f, {90, 160})},
                    {0.24f, 1, slam(dice, wood(95, 0.3f), 0.6f)},
                    {0.26f, 0.6f, rattle(dice, wood(330, 0.08f), 0.5f, {14, 6})},
                    {0.5f, 0.5f, strike(dice, metal(620, 0.25f), 0.8f)},
                    {0.3f, 0.3f, crackle(dice, 0.8f, 90, 2400)}});
    });
}

}  // namespace art::sounds
