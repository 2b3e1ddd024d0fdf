/*
 * Builds the noises of things that drop, topple, break or creak, one function for each kind of
 * thing. A function hands effect (or takes, with a number of takes) a name, a loudness, a room and
 * a lambda that mixes the layers. Each layer in a mix gives its start in seconds, its level and
 * its wave; as a rule the thing itself is one layer and the floor it hits another. Braced lists
 * are evaluated left to right, so the layers draw from the one Random in the order they are
 * written. Moving or adding a layer can therefore change how those after it come out.
 */
#include "art/sounds/props.h"

#include "art/sounds/foley.h"

namespace art::sounds {

std::vector<SoundRecipe> floorCreaks() {
    // The figure of the first groan and the start of the second are drawn anew in each take, which
    // keeps the five apart; the second groan stays under half level so that it reads as the board
    // settling.
    return takes(5, "prop/floor_creaks", loud, rooms::timber, [](Random& dice) {
        return mix({{0, 0.4f, strike(dice, wood(105), 0.35f)},
                    {0.02f, 1, boardGroan(dice, dice.between(0.45f, 0.7f))},
                    {dice.between(0.55f, 0.7f), 0.45f, boardGroan(dice, 0.25f)}});
    });
}

SoundRecipe furnitureLands() {
    return effect("prop/furniture_lands", loud, rooms::timber, [](Random& dice) {
        // The bounce waits 0.13 s and sits on a higher body, 215 against 120, so it is heard as a
        // second knock and does not just thicken the slam.
        return mix(
            {{0, 1, slam(dice, wood(120, 0.22f), 0.7f)}, {0.13f, 0.7f, bounce(dice, wood(215, 0.14f), 0.14f, 0.75f)}});
    });
}

SoundRecipe woodLands() {
    // Thing and floor start together: the small body at 430 bounces, while the floor at 115 is
    // struck once and gives the fall its weight.
    return effect("prop/wood_lands", plain, rooms::timber, [](Random& dice) {
        return mix({{0, 1, bounce(dice, wood(430, 0.1f), 0.15f, 0.8f)}, {0, 0.6f, strike(dice, wood(115), 0.5f)}});
    });
}

SoundRecipe plankLands() {
    return effect("prop/plank_lands", loud, rooms::timber, [](Random& dice) {
        // The two ends use bodies of nearly the same pitch, 175 and 160, so that they belong to
        // one plank; retune them together.
        return mix({{0, 0.8f, strike(dice, wood(175, 0.22f), 0.8f)},
                    {0.11f, 1, bounce(dice, wood(160, 0.25f), 0.11f, 0.85f)}});
    });
}

std::vector<SoundRecipe> paintingLands() {
    return takes(3, "prop/painting_lands", loud, rooms::timber, [](Random& dice) {
        // The flat fall starts between 0.2 and 0.3 s, but the puff of air is fixed at 0.26 s. So
        // the puff comes at most 0.06 s after the fall and at most 0.04 s before it.
        return mix({{0, 0.9f, strike(dice, wood(dice.between(220, 300), 0.12f), 0.85f)},
                    {0, 0.3f, rattle(dice, glass(850, 0.12f), 0.15f, 45)},
                    {dice.between(0.2f, 0.3f), 1, bounce(dice, wood(165, 0.12f), 0.06f)},
                    {0.26f, 0.3f, burst(dice, 0.12f, 500)}});
    });
}

SoundRecipe cardboardLands() {
    return effect("prop/cardboard_lands", plain, rooms::timber, [](Random& dice) {
        return mix({{0, 1, bounce(dice, wood(135, 0.07f), 0.13f, 0.45f)},
                    {0, 0.6f, burst(dice, 0.09f, 650)},
                    {0.1f, 0.2f, rustle(dice, 0.25f, 1600)}});
    });
}

SoundRecipe bookLands() {
    return effect("prop/book_lands", plain, rooms::timber, [](Random& dice) {
        // The burst leads and nothing bounces: a book that lands flat is one slap of air with the
        // floor just under it.
        return mix({{0, 1, burst(dice, 0.07f, 1100)},
                    {0, 0.9f, strike(dice, wood(125, 0.13f), 0.55f)},
                    {0.03f, 0.2f, rustle(dice, 0.22f, 3400)}});
    });
}

SoundRecipe softThingLands() {
    // The one sound here in the soft class. It has no bounce and no metal or glass, only low, dull
    // layers and a late thud as the thing settles.
    return effect("prop/soft_thing_lands", soft, rooms::timber, [](Random& dice) {
        return mix({{0, 1, strike(dice, wood(100, 0.12f), 0.25f)},
                    {0, 0.5f, burst(dice, 0.1f, 450)},
                    {0.14f, 0.25f, thud(dice, 110, 0.08f)}});
    });
}

SoundRecipe toolLands() {
    return effect("prop/tool_lands", loud, rooms::timber, [](Random& dice) {
        return mix(
            {{0, 1, strike(dice, wood(105, 0.2f), 0.7f)}, {0, 0.8f, bounce(dice, metal(720, 0.22f), 0.13f, 0.85f)}});
    });
}

SoundRecipe heavyIronLands() {
    return effect("prop/heavy_iron_lands", loud, rooms::timber, [](Random& dice) {
        // The balance is the reverse of keyLands: the floor leads at full level and the iron stays
        // at 0.6, so weight covers the ring.
        return mix({{0, 1, slam(dice, wood(84, 0.25f), 0.6f)}, {0, 0.6f, bounce(dice, metal(290, 0.2f), 0.09f, 0.7f)}});
    });
}

SoundRecipe keyLands() {
    return effect("prop/key_lands", plain, rooms::timber, [](Random& dice) {
        return mix(
            {{0, 1, bounce(dice, metal(2450, 0.22f), 0.11f, 0.95f)}, {0, 0.45f, strike(dice, wood(260, 0.07f))}});
    });
}

SoundRecipe dartLands() {
    return effect("prop/dart_lands", plain, rooms::timber, [](Random& dice) {
        return mix({{0, 1, bounce(dice, wood(980, 0.06f), 0.09f, 0.9f)},
                    {0.04f, 0.4f, bounce(dice, metal(3100, 0.08f), 0.1f, 0.9f)}});
    });
}

SoundRecipe candlestickLands() {
    return effect("prop/candlestick_lands", loud, rooms::timber, [](Random& dice) {
        // The bounce and the later ratchet share the pitch 545, so the roll is heard as the same
        // piece of brass; change both or neither. The ratchet quickens from 9 to 26 while its
        // level sinks to 0. tinLands is built the same way on 255.
        return mix({{0, 1, bounce(dice, metal(545, 1), 0.18f, 0.85f)},
                    {0, 0.7f, strike(dice, wood(120))},
                    {0.5f, 0.2f, ratchet(dice, metal(545, 0.4f), 0.7f, {9, 26}, {1, 0.6f, 0})}});
    });
}

SoundRecipe tinLands() {
    return effect("prop/tin_lands", loud, rooms::timber, [](Random& dice) {
        return mix({{0, 1, bounce(dice, metal(255, 0.45f), 0.2f, 0.85f)},
                    {0, 0.5f, strike(dice, wood(110), 0.5f)},
                    {0.55f, 0.3f, ratchet(dice, metal(255, 0.3f), 0.6f, {10, 34}, {1, 0.7f, 0.1f})}});
    });
}

SoundRecipe bottleLands() {
    return effect("prop/bottle_lands", loud, rooms::timber, [](Random& dice) {
        // A scrape does the rolling here, not a ratchet, as smooth glass has no edges to knock on.
        // Its level dips to 0.5 and comes back to 0.7 before it dies, like a slow last turn.
        return mix({{0, 1, bounce(dice, glass(1080, 0.3f), 0.16f, 0.9f)},
                    {0, 0.6f, strike(dice, wood(140), 0.6f)},
                    {0.45f, 0.14f, scrape(dice, glass(1080, 0.15f), 0.8f, {1, 0.5f, 0.7f, 0})}});
    });
}

SoundRecipe plateLands() {
    return effect("prop/plate_lands", loud, rooms::timber, [](Random& dice) {
        // A single strike and no bounce, then the spin: the knocks quicken from 7 through 12 and
        // 22 to 48 as their level falls from 1 to 0.2.
        return mix({{0, 1, strike(dice, glass(760, 0.22f), 0.95f)},
                    {0, 0.5f, strike(dice, wood(150), 0.6f)},
                    {0.13f, 0.55f, ratchet(dice, glass(760, 0.14f), 0.9f, {7, 12, 22, 48}, {1, 0.7f, 0.5f, 0.2f})}});
    });
}

SoundRecipe chinaBreaks() {
    return effect("prop/china_breaks", loud, rooms::timber, [](Random& dice) {
        return mix({{0, 1, shatter(dice, 0.9f, 1050)}, {0, 0.6f, strike(dice, wood(115), 0.6f)}});
    });
}

SoundRecipe glassBreaks() {
    return effect("prop/glass_breaks", loud, rooms::timber, [](Random& dice) {
        // Differs from chinaBreaks only in its figures: higher shards, 1900 against 1050, and a
        // floor at half the level, 0.3 against 0.6, which makes the glass sound thinner.
        return mix({{0, 1, shatter(dice, 1.1f, 1900)}, {0, 0.3f, strike(dice, wood(150), 0.6f)}});
    });
}

SoundRecipe stoneLands() {
    // The only sound here set in the cellar; the others all use the timber room.
    return effect("prop/stone_lands", loud, rooms::cellar, [](Random& dice) {
        return mix({{0, 1, bounce(dice, stone(390), 0.12f, 0.85f)},
                    {0, 0.6f, thud(dice, 90, 0.14f)},
                    {0.02f, 0.2f, crackle(dice, 0.4f, 120, 2800)}});
    });
}

SoundRecipe chairLands() {
    return effect("prop/chair_lands", loud, rooms::timber, [](Random& dice) {
        return mix({{0, 1, bounce(dice, wood(290, 0.13f), 0.12f, 0.85f)},
                    {0.07f, 0.7f, strike(dice, wood(140, 0.18f), 0.7f)},
                    {0.2f, 0.35f, rattle(dice, wood(520, 0.06f), 0.2f, 30)}});
    });
}

SoundRecipe coatStandLands() {
    return effect("prop/coat_stand_lands", loud, rooms::timber, [](Random& dice) {
        // The burst of cloth comes 0.03 s before the pole, so the coat is heard to take the first
        // of the blow.
        return mix({{0, 0.7f, burst(dice, 0.12f, 420)},
                    {0.03f, 1, bounce(dice, wood(195, 0.3f), 0.17f, 0.6f)},
                    {0.05f, 0.4f, bounce(dice, metal(1350, 0.15f), 0.1f, 0.8f)}});
    });
}

SoundRecipe crateLands() {
    return effect("prop/crate_lands", loud, rooms::timber, [](Random& dice) {
        return mix({{0, 1, slam(dice, wood(98, 0.3f), 0.8f)},
                    {0.18f, 0.6f, bounce(dice, wood(150, 0.2f), 0.1f, 0.8f)},
                    {0.02f, 0.3f, rattle(dice, wood(640, 0.05f), 0.25f, 38)}});
    });
}

SoundRecipe mannequinLands() {
    return effect("prop/mannequin_lands", loud, rooms::timber, [](Random& dice) {
        // The plaster is made from glass bodies with very small second figures, 0.07 and 0.05,
        // where bottleLands has 0.3 for glass that rings.
        return mix({{0, 1, thud(dice, 92, 0.16f)},
                    {0, 0.6f, strike(dice, glass(410, 0.07f), 0.7f)},
                    {0.12f, 0.6f, bounce(dice, glass(560, 0.05f), 0.13f, 0.7f)},
                    {0.05f, 0.2f, rustle(dice, 0.3f, 2200)}});
    });
}

SoundRecipe gateLands() {
    return effect("prop/gate_lands", loud, rooms::timber, [](Random& dice) {
        return mix({{0, 1, slam(dice, metal(132, 0.9f), 0.9f)},
                    {0.01f, 0.6f, bounce(dice, metal(385, 0.7f), 0.12f, 0.9f)},
                    {0.1f, 0.3f, rattle(dice, metal(810, 0.25f), 0.5f, 26)}});
    });
}

SoundRecipe ironBarLands() {
    return effect("prop/iron_bar_lands", loud, rooms::timber, [](Random& dice) {
        return mix(
            {{0, 0.8f, strike(dice, wood(90, 0.2f), 0.7f)}, {0, 1, bounce(dice, metal(205, 0.8f), 0.12f, 0.9f)}});
    });
}

SoundRecipe propKnockedLoose() {
    return effect("prop/prop_knocked_loose", plain, rooms::timber, [](Random& dice) {
        // Nothing lands here, so there is no slam or bounce: one knock, then a ratchet that
        // quickens from 7 to 15 as the thing rocks to rest.
        return mix({{0, 1, strike(dice, wood(190, 0.1f), 0.5f)},
                    {0.1f, 0.6f, ratchet(dice, wood(320, 0.07f), 0.4f, {7, 15}, {1, 0.3f})}});
    });
}

}  // namespace art::sounds
