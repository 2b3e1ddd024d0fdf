/*
 * Builds the sounds of the film scenes as recipes: a name, a loudness, a room and a lambda that
 * renders the wave from the dice it is given. The lambdas layer foley gestures with mix, where a
 * row holds a start in seconds, a level and a wave. Three local helpers first repeat a gesture
 * through time and normalise the sum. The rows are braced lists, which C++ evaluates from left to
 * right, so their order also decides which gesture draws from the dice first.
 */
#include "art/sounds/films.h"

#include "art/sounds/foley.h"

namespace art::sounds {

namespace {

// The rate is in beats per second and is read afresh at each beat, so a rising curve makes the
// heart race. It must stay above zero, because a negative rate would step time backward and the
// loop might not end.
Wave heartbeats(Random& dice, float seconds, const Curve& rate) {
    Wave beats;
    // At a rate of 0.8 the next beat comes 1.25 s later, at 1.6 after 0.625 s. A beat that starts
    // just before the end still rings past it.
    for (float time = 0; time < seconds; time += 1 / rate.at(time / seconds)) {
        add(beats, time, 1, drum(dice, 52, 0.22f));
        add(beats, time + 0.22f, 0.6f, drum(dice, 62, 0.16f));
    }
    return lowPassed(normalized(std::move(beats)), 320);
}

// The interval must be positive, or time would never advance.
Wave panting(Random& dice, float seconds, float interval) {
    Wave breaths;
    // The out-breath starts at 0.42 of the interval and lasts 0.48, so it ends at 0.9, which is
    // also the shortest step the dice can give. Breaths therefore follow one another without
    // overlapping.
    for (float time = 0; time < seconds; time += interval * dice.between(0.9f, 1.15f)) {
        add(breaths, time, 0.55f, utter(dice, playerBreath, "hie", interval * 0.38f, 130, {0, 1, 0.6f}));
        add(breaths, time + interval * 0.42f, 1,
            utter(dice, {.size = 1.17f, .rasp = 0.5f, .breath = 0.85f, .tremor = 0.05f}, "haE", interval * 0.48f,
                  {150, 110}));
    }
    return normalized(std::move(breaths));
}

/// A body going down a flight of stairs, ever faster.
Wave tumble(Random& dice, int stairs) {
    Wave fall;
    float time = 0;
    for (int stair = 0; stair < stairs; ++stair) {
        // Drawn in a statement of its own, because C++ leaves the order of a call's arguments open
        // and bodyFall draws from the same dice.
        const float force = dice.between(0.5f, 1);
        add(fall, time, force, bodyFall(dice));
        // The gap shrinks by 15 ms a stair. At stair 6 it is 0.21 to 0.36 s; from stair 20 on it
        // could reach zero or less, so long flights need a smaller step.
        time += dice.between(0.3f, 0.45f) - 0.015f * float(stair);
    }
    return normalized(std::move(fall));
}

}  // namespace

SoundRecipe cellarFilm() {
    return effect("film/cellar_film", violent, rooms::cellar, [](Random& dice) {
        // The swish at 1.56 s lasts 0.16 s and so runs into the blow at 1.7 s. Heart, breath and
        // ratchet are timed to stop at 15, 14 and 14.6 s, which leaves a short hush before the
        // screech at 15.2 s.
        return mix({{1.1f, 0.5f, shriek(dice, "hrAah", 0.5f, {320, 430, 260})},
                    {1.56f, 0.3f, swish(dice, 0.16f, 1000)},
                    {1.7f, 1, driven(slam(dice, wood(210, 0.14f), 0.85f), 3)},
                    {2.05f, 0.75f, tumble(dice, 8)},
                    {4.7f, 0.9f, bodyFall(dice)},
                    {4.9f, 0.02f, sine(6, 3100, {0, 1, 0.5f, 0})},
                    {6.5f, 0.4f, heartbeats(dice, 8.5f, {0.8f, 0.9f, 1.6f})},
                    {8, 0.07f, panting(dice, 6, 1.7f)},
                    {11, 0.12f, ratchet(dice, wood(88, 0.25f), 3.6f, 1.1f, {0.3f, 1})},
                    {15.2f, 0.9f, shriek(dice, "hAAah", 0.7f, {520, 840, 700})},
                    {15.2f, 0.6f, shock(dice, 2.5f, 990)},
                    {16, 1, driven(slam(dice, wood(150, 0.14f), 0.8f), 3)},
                    {16.02f, 0.4f, squelch(dice, 0.4f, 650)}});
    });
}

SoundRecipe guillotineDread() {
    return effect("film/guillotine_dread", plain, rooms::close, [](Random& dice) {
        // The heart climbs from 72 to 132 beats a minute. Both creaks use the same wood, but the
        // second one ends at its fastest instead of easing off.
        return mix({{0, 0.3f, air(dice, 12.5f, {300, 520, 340, 600}, 2, {0, 1, 0.7f, 1, 0})},
                    {0.5f, 1, heartbeats(dice, 11.5f, {1.2f, 2.2f})},
                    {1, 0.3f, panting(dice, 10.5f, 0.95f)},
                    {3, 0.3f, creak(dice, wood(230, 0.06f), 1.4f, {15, 60, 25})},
                    {9.6f, 0.4f, creak(dice, wood(230, 0.06f), 1.7f, {20, 50, 140})}});
    });
}

SoundRecipe guillotineExecution() {
    return effect("film/guillotine_execution", violent, rooms::close, [](Random& dice) {
        // The latch lets go between 0.36 and 0.385 s, just as the slide begins. The slide lasts
        // 0.54 s and ends on the strike at 0.9 s, so moving the strike means changing that length
        // too.
        return mix({{0, 0.3f, creak(dice, wood(280, 0.05f), 0.3f, {60, 190})},
                    {0.3f, 0.4f, latch(dice, 680)},
                    {0.36f, 0.4f, scrape(dice, metal(840, 0.3f), 0.54f, {0.1f, 0.4f, 1})},
                    {0.9f, 1, driven(slam(dice, wood(82, 0.3f), 0.85f), 2)},
                    {0.9f, 0.4f, strike(dice, metal(590, 1.4f), 1)},
                    {0.91f, 0.6f, squelch(dice, 0.45f, 750)},
                    {1.5f, 0.4f, bounce(dice, wood(115, 0.08f), 0.26f, 0.3f)}});
    });
}

SoundRecipe carEngineStart() {
    return effect("film/car_engine_start", loud, rooms::cellar, [](Random& dice) {
        // The labouring engine lasts until 1.25 s and overlaps the running one by 0.05 s, so no
        // gap opens. The running rate settles at 26, the value at which carEngineIdle holds and
        // carEngineStop begins.
        return mix({{0, 0.3f, latch(dice, 1300)},
                    {0.1f, 0.5f, engine(dice, 1.15f, {7, 10, 9, 12})},
                    {0.1f, 0.25f, fluttering(dice, hum(1.15f, {130, 190, 175, 210}, 2600), 10, 0.8f)},
                    {1.2f, 1, engine(dice, 1.7f, {20, 72, 55, 32, 26}, {0.8f, 1, 0.8f, 0.5f, 0})}});
    });
}

SoundRecipe carEngineIdle() {
    // The 4 is given twice, as the loop's length and in the engine's, where bedOverlap is added
    // for bed. Change both together.
    return effectLoop("film/car_engine_idle", plain, rooms::cellar, 4,
                      [](Random& dice) { return bed(engine(dice, 4 + bedOverlap, 26)); });
}

SoundRecipe carEngineStop() {
    return effect("film/car_engine_stop", plain, rooms::cellar, [](Random& dice) {
        // The rattle enters 0.1 s before the engine ends, while that is still at a fifth of its
        // level.
        return mix({{0, 1, engine(dice, 1.1f, {26, 18, 10, 5}, {1, 0.8f, 0.5f, 0.2f})},
                    {1, 0.25f, rattle(dice, metal(210, 0.2f), 0.25f, 18)}});
    });
}

SoundRecipe carReverse() {
    return effect("film/car_reverse", loud, rooms::cellar, [](Random& dice) {
        // The hum's pitch rises and falls along with the engine's rate, so the two curves should
        // be edited as a pair.
        return mix({{0, 0.6f, ratchet(dice, metal(420, 0.07f), 0.22f, 55)},
                    {0.2f, 1, engine(dice, 3.6f, {27, 48, 56, 50, 27}, {0.5f, 1, 1, 0.8f, 0})},
                    {0.35f, 0.14f, hum(2.8f, {200, 520, 640, 560, 220}, 2200, {0, 1, 1, 0})},
                    {2.9f, 0.25f, creak(dice, metal(1300, 0.1f), 0.45f, {1100, 950})}});
    });
}

SoundRecipe carForward() {
    return effect("film/car_forward", violent, rooms::cellar, [](Random& dice) {
        // The engine does not fade out: its level is still 0.6 at the last point, where the rate
        // is highest.
        return mix({{0, 1, engine(dice, 1.25f, {32, 85, 105, 125}, {0.5f, 0.9f, 1, 1, 0.6f})},
                    {0.25f, 0.5f, creak(dice, metal(900, 0.05f), 0.85f, {780, 1050, 960})}});
    });
}

SoundRecipe carCrash() {
    return effect("film/car_crash", violent, rooms::cellar, [](Random& dice) {
        // Rows need not be in order of time, as the last one shows. Both rattles slow down as
        // debris thins out, while the ratchet quickens from 6 to 36 like a disc settling.
        return mix({{0, 1, driven(slam(dice, metal(68, 0.6f), 0.9f), 4)},
                    {0, 0.8f, thud(dice, 46, 0.7f)},
                    {0.02f, 0.7f, rattle(dice, metal(170, 0.25f), 0.5f, {90, 25})},
                    {0.04f, 0.6f, shatter(dice, 1.4f, 1600)},
                    {0.2f, 0.4f, rattle(dice, stone(260), 1, {24, 6})},
                    {1.1f, 0.14f, ratchet(dice, metal(480, 0.3f), 1.4f, {6, 12, 36})},
                    {0.5f, 0.07f, air(dice, 2.6f, 4800, 1, {0, 1, 0.6f, 0})}});
    });
}

SoundRecipe vormaGloats() {
    return effect("film/vorma_gloats", loud, rooms::dream, [](Random& dice) {
        // The second voice speaks the same syllables over the same 3.4 s at about half the pitch,
        // 190 against 90 at the start. Text and length must match, or the voices drift apart.
        return mix({{0, 1,
                     utter(dice, vormaThroat, "hEE hEE hE hE hehehehe hAAAa", 3.4f, {190, 210, 260, 400, 460, 250},
                           {0.6f, 0.7f, 1, 1, 0.2f})},
                    {0.02f, 0.35f,
                     utter(dice, {.size = 1.4f, .rasp = 1}, "hEE hEE hE hE hehehehe hAAAa", 3.4f,
                           {90, 100, 125, 190, 215, 120})}});
    });
}

SoundRecipe heightWind() {
    return effectLoop("film/height_wind", plain, rooms::close, 8, [](Random& dice) {
        const float seconds = 8 + bedOverlap;
        // Both pitch curves end where they start, at 280 and 610, so the loop's join has no jump
        // in pitch. The different flutter rates keep the two layers from swelling in step.
        return bed(
            mix({{0, 1, fluttering(dice, air(dice, seconds, {280, 420, 300, 280}, 1, 1), 1.2f, 0.5f)},
                 {0, 0.5f, fluttering(dice, air(dice, seconds, {610, 790, 560, 700, 610}, 18, 1), 0.8f, 0.7f)}}));
    });
}

SoundRecipe overTheEdge() {
    return effect("film/over_the_edge", plain, rooms::close, [](Random& dice) {
        // With an interval of 0.7 this gives two breaths; a third fits in only if the first two
        // steps add up to less than 1.3 s, and their minimum is 1.26 s.
        return mix(
            {{0, 1, creak(dice, wood(170, 0.08f), 0.7f, {20, 70, 30})}, {0.4f, 0.6f, panting(dice, 1.3f, 0.7f)}});
    });
}

SoundRecipe vormaBehind() {
    return effect("film/vorma_behind", loud, rooms::stairwell, [](Random& dice) {
        return mix({{0, 1, utter(dice, vormaWhisper, "sooo ve  liine  sooo vEh", 3, {210, 170, 230, 180, 110})},
                    {3.1f, 0.6f, utter(dice, vormaThroat, "hmhmhmm", 0.9f, {250, 220, 160})}});
    });
}

SoundRecipe shovedOff() {
    return effect("film/shoved_off", violent, rooms::close, [](Random& dice) {
        // Scream and wind both stop at 2.5 s, 0.15 + 2.35 and 0.2 + 2.3, and neither fades before
        // that. If the fall changes length, change both.
        return mix({{0, 1, driven(slam(dice, wood(200, 0.1f), 0.8f), 3)},
                    {0.15f, 0.55f,
                     utter(dice, playerThroat, "AAaaaaa", 2.35f, {260, 390, 370, 340, 300}, {0.7f, 1, 1, 0.9f, 0.7f})},
                    {0.2f, 0.5f, air(dice, 2.3f, {250, 500, 1100}, 0.8f, {0, 0.4f, 1})}});
    });
}

SoundRecipe landingInTraps() {
    return effect("film/landing_in_traps", violent, rooms::close, [](Random& dice) {
        return mix({{0, 1, bodyFall(dice)},
                    {0, 0.9f, trapJaws(dice)},
                    {0.03f, 0.6f, splinter(dice, 0.2f, 400)},
                    {0.05f, 0.5f, squelch(dice, 0.5f, 800)},
                    {0.22f, 0.7f, trapJaws(dice)},
                    {0.6f, 0.5f, trapJaws(dice)}});
    });
}

SoundRecipe watchedFromTheHouse() {
    return effect("film/watched_from_the_house", loud, rooms::dream, [](Random& dice) {
        // The string pitches lie a semitone apart, and the piano note is five octaves below the
        // lower one: 41.2 times 32 is about 1318.
        return mix({{0, 1, piano(dice, 41.2f, 4)},
                    {0, 0.6f, drum(dice, 42, 1.6f)},
                    {0, 0.4f, strings(dice, 3.5f, {1319, 1397}, 0.6f, {0.6f, 1, 0.5f, 0})},
                    {0.9f, 0.35f, utter(dice, vormaThroat, "hehehehe heee", 1.7f, {420, 460, 360, 240})}});
    });
}

}  // namespace art::sounds
