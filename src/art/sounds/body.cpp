/*
 * Builds the sounds of the player's body by layering short synthesised noises. Each public
 * function returns a recipe made from a name, a loudness, a room and a lambda, and the lambda
 * turns a `Random` into a finished `Wave`. Inside `mix` an entry reads start in seconds, gain,
 * then wave, so entries at 0 sound together and later ones follow the movement through time.
 * Braced lists are evaluated left to right, so layers draw from `dice` in written order, and
 * moving or inserting one changes what those after it draw.
 */
#include "art/sounds/body.h"

#include "art/sounds/foley.h"

namespace art::sounds {

std::vector<SoundRecipe> stepsOnBoards() {
    return takes(6, "body/steps_on_boards", soft, rooms::timber, [](Random& dice) {
        // One draw tunes the whole step, so the takes differ in pitch while heel, body and toe
        // keep their ratios. At 100 Hz the heel is 100, the thud 65 and the toe 160. The toe lands
        // 70 to 100 ms after the heel, and the groan's gain is drawn from 0 upwards, so in some
        // takes the board hardly speaks.
        const float hz = dice.between(95, 130);
        return mix({{0, 1, strike(dice, wood(hz, 0.15f), 0.42f)},
                    {0, 0.5f, thud(dice, hz * 0.65f, 0.13f)},
                    {0, 0.12f, burst(dice, 0.05f, 1800)},
                    {dice.between(0.07f, 0.1f), 0.45f, strike(dice, wood(hz * 1.6f, 0.1f), 0.52f)},
                    {0.04f, 0.06f, crackle(dice, 0.16f, 200, 3000)},
                    {0.08f, dice.between(0, 0.1f), boardGroan(dice, 0.2f)}});
    });
}

std::vector<SoundRecipe> stepsSticky() {
    return takes(6, "body/steps_sticky", soft, rooms::timber, [](Random& dice) {
        // The first squelch is the sole pressing down with the heel. The second, 130 to 180 ms
        // later, is longer and set twice as high, for the sole coming away. The crackle under it
        // swells before it stops, so the peel seems to tear loose at its end.
        return mix({{0, 1, strike(dice, wood(dice.between(90, 120), 0.12f), 0.38f)},
                    {0, 0.5f, squelch(dice, 0.12f, 700)},
                    {dice.between(0.13f, 0.18f), 0.45f, squelch(dice, 0.2f, 1400)},
                    {0.16f, 0.25f, crackle(dice, 0.2f, 500, 3400, {0.2f, 0.6f, 1, 0})}});
    });
}

std::vector<SoundRecipe> stepsOnGravel() {
    return takes(6, "body/steps_on_gravel", soft, rooms::close, [](Random& dice) {
        // The two crackles are the weight arriving and then rolling forward. The second overlaps
        // the first, which lasts 0.2 s, and swells from 0.4 to 1, so the step has no gap in the
        // middle.
        return mix({{0, 0.5f, thud(dice, 85, 0.1f)},
                    {0, 1, crackle(dice, 0.2f, 1100, 2100)},
                    {dice.between(0.07f, 0.11f), 0.75f, crackle(dice, 0.24f, 900, 3000, {0.4f, 1, 0.3f, 0})},
                    {0, 0.35f, rattle(dice, stone(650, 0.03f), 0.2f, 55)}});
    });
}

std::vector<SoundRecipe> stepsInWater() {
    return takes(6, "body/steps_in_water", plain, rooms::cellar, [](Random& dice) {
        return mix({{0, 1, splash(dice, 0.5f, dice.between(750, 1050))},
                    {0.08f, 0.4f, air(dice, 0.4f, {350, 700, 400}, 1.5f)}});
    });
}

SoundRecipe crouch() {
    return effect("body/crouch", faint, rooms::close, [](Random& dice) {
        return mix({{0, 1, rustle(dice, 0.42f, 1500)},
                    {0.2f, 0.5f, strike(dice, wood(900, 0.02f), 0.8f)},
                    {0.1f, 0.4f, utter(dice, playerBreath, "hu", 0.35f, 110)}});
    });
}

SoundRecipe standUp() {
    return effect("body/stand_up", faint, rooms::close, [](Random& dice) {
        // Both envelopes start at 0 and peak late, so cloth and breath swell with the effort
        // instead of starting at full strength. The board answers at 0.3 s, while the breath is
        // still going.
        return mix({{0, 1, rustle(dice, 0.5f, 2100, {0, 0.5f, 1, 0})},
                    {0.05f, 0.4f, utter(dice, playerBreath, "hi", 0.4f, 120, {0, 0.6f, 1, 0})},
                    {0.3f, 0.3f, boardGroan(dice, 0.2f)}});
    });
}

SoundRecipe crawlUnderBed() {
    return effect("body/crawl_under_bed", soft, rooms::timber, [](Random& dice) {
        // Two knees at slightly different pitches, 130 ms apart, then the slide from 0.25 s.
        // `crawlFromBed` uses much the same layers the other way round: its slide starts at 0 and
        // its two knocks come at 0.5 and 0.72 s.
        return mix({{0, 0.8f, strike(dice, wood(110), 0.35f)},
                    {0.13f, 0.6f, strike(dice, wood(125), 0.35f)},
                    {0.1f, 0.6f, rustle(dice, 0.8f, 900)},
                    {0.25f, 0.4f, scrape(dice, wood(210, 0.05f), 0.55f)},
                    {0.6f, 0.15f, creak(dice, metal(620, 0.2f), 0.3f, {60, 130, 40})}});
    });
}

SoundRecipe crawlFromBed() {
    return effect("body/crawl_from_bed", soft, rooms::timber, [](Random& dice) {
        return mix({{0, 0.4f, scrape(dice, wood(190, 0.05f), 0.5f)},
                    {0, 0.6f, rustle(dice, 0.9f, 1200)},
                    {0.5f, 0.7f, strike(dice, wood(140), 0.35f)},
                    {0.72f, 0.9f, strike(dice, wood(105), 0.42f)},
                    {0.75f, 0.2f, boardGroan(dice, 0.3f)}});
    });
}

SoundRecipe getOutOfBed() {
    return effect("body/get_out_of_bed", plain, rooms::timber, [](Random& dice) {
        // The layers overlap to make one continuous movement: the groan runs to 1.1 s, the
        // bedclothes from 0.7 to 2.3 s, and the springs creak twice between 1.1 and 2.6 s. The
        // second creak falls from 180 to 25 as the weight leaves the bed. The feet come at 2.8 and
        // 3.1 s, and the breath out follows the second foot by 0.1 s.
        return mix({{0, 0.4f, utter(dice, playerThroat, "hEEmmh", 1.1f, {115, 125, 95, 80})},
                    {0.7f, 0.45f, rustle(dice, 1.6f, 800, {0, 1, 0.4f, 0.9f, 0})},
                    {1.1f, 0.45f, creak(dice, metal(480, 0.25f), 0.7f, {30, 140, 220, 60})},
                    {2, 0.4f, creak(dice, metal(560, 0.25f), 0.6f, {180, 90, 25})},
                    {2.2f, 0.35f, boardGroan(dice, 0.6f)},
                    {2.8f, 0.8f, strike(dice, wood(105), 0.4f)},
                    {3.1f, 1, strike(dice, wood(118), 0.4f)},
                    {3.2f, 0.25f, utter(dice, playerBreath, "haah", 0.8f, 100)}});
    });
}

SoundRecipe getIntoCoffin() {
    return effect("body/get_into_coffin", plain, rooms::close, [](Random& dice) {
        return mix({{0, 0.5f, rustle(dice, 0.5f, 1000)},
                    {0.1f, 0.6f, creak(dice, wood(150, 0.1f), 0.6f, {35, 95, 50})},
                    {0.72f, 1, lowPassed(slam(dice, wood(92, 0.3f)), 1100)}});
    });
}

SoundRecipe getOutOfCoffin() {
    return effect("body/get_out_of_coffin", plain, rooms::cellar, [](Random& dice) {
        return mix({{0, 0.7f, strike(dice, wood(100, 0.25f), 0.4f)},
                    {0.05f, 0.6f, creak(dice, wood(165, 0.1f), 0.55f, {40, 70, 150})},
                    {0.35f, 0.4f, rustle(dice, 0.5f, 1300)},
                    {0.66f, 1, bounce(dice, wood(125, 0.2f), 0.1f, 0.55f)}});
    });
}

SoundRecipe getIntoCar() {
    return effect("body/get_into_car", plain, rooms::close, [](Random& dice) {
        return mix({{0, 0.5f, latch(dice, 900)},
                    {0.12f, 0.3f, rustle(dice, 0.45f, 1100)},
                    {0.25f, 0.25f, creak(dice, metal(340, 0.15f), 0.3f, {50, 120, 40})},
                    {0.6f, 1, lowPassed(slam(dice, metal(72, 0.25f)), 1600)},
                    {0.61f, 0.35f, latch(dice, 700)}});
    });
}

SoundRecipe getOutOfCar() {
    return effect("body/get_out_of_car", plain, rooms::cellar, [](Random& dice) {
        return mix({{0, 0.6f, latch(dice, 800)},
                    {0.1f, 0.35f, creak(dice, metal(210, 0.15f), 0.35f, {70, 190, 120})},
                    {0.25f, 0.25f, rustle(dice, 0.4f, 1400)},
                    {0.7f, 1, slam(dice, metal(84, 0.3f), 0.65f)}});
    });
}

SoundRecipe windowClimb() {
    return effect("body/window_climb", plain, rooms::timber, [](Random& dice) {
        // The glass rattles twice, and each time it starts together with the sash: at 0.12 s as
        // the sash goes up and at 1.8 s as it drops. Keep those pairs together if the timing
        // changes. The landing at 1.5 s has to stay before the drop, which happens behind the
        // player.
        return mix({{0, 0.4f, latch(dice, 1300)},
                    {0.12f, 0.6f, creak(dice, wood(240, 0.08f), 0.55f, {60, 260, 330, 90})},
                    {0.12f, 0.2f, rattle(dice, glass(900, 0.12f), 0.5f, 22)},
                    {0.7f, 0.45f, rustle(dice, 0.8f, 1200)},
                    {0.8f, 0.5f, strike(dice, wood(150), 0.45f)},
                    {0.9f, 0.3f, utter(dice, playerThroat, "hEh", 0.3f, {135, 110})},
                    {1.5f, 0.8f, thud(dice, 80, 0.2f)},
                    {1.8f, 1, slam(dice, wood(170))},
                    {1.8f, 0.3f, rattle(dice, glass(950, 0.15f), 0.2f, 35)}});
    });
}

SoundRecipe fallWind() {
    return effectLoop("body/fall_wind", loud, rooms::close, 3, [](Random& dice) {
        // The layers are made longer than the loop by `bedOverlap`, and `bed` takes the longer
        // wave. The 3 here is the loop length given to `effectLoop` above, so the two must change
        // together.
        const float seconds = 3 + bedOverlap;
        return bed(mix({{0, 1, fluttering(dice, air(dice, seconds, 260, 0.7f, 1), 17, 0.6f)},
                        {0, 0.6f, fluttering(dice, air(dice, seconds, {800, 1200, 900, 1300}, 2, 1), 9, 0.6f)}}));
    });
}

SoundRecipe fatalLanding() {
    return effect("body/fatal_landing", violent, rooms::close, [](Random& dice) {
        // The high-pass sits outside the drive, so it also thins the low end that the distortion
        // has thickened. The other layers start within 40 ms, close enough to be heard as one
        // blow. `hardLanding` uses the same `bodyFall` without drive or filter.
        return mix({{0, 1, highPassed(driven(bodyFall(dice), 2.5f), 90)},
                    {0.015f, 0.7f, splinter(dice, 0.16f, 380)},
                    {0.03f, 0.35f, squelch(dice, 0.3f, 700)},
                    {0.04f, 0.3f, utter(dice, playerThroat, "Euh", 0.3f, {150, 80})}});
    });
}

SoundRecipe hardLanding() {
    return effect("body/hard_landing", loud, rooms::timber, [](Random& dice) {
        return mix({{0, 1, bodyFall(dice)},
                    {0.05f, 0.4f, utter(dice, playerThroat, "huEh", 0.38f, {160, 120, 90})},
                    {0.1f, 0.2f, crackle(dice, 0.9f, 60, 2500)},
                    {0.3f, 0.2f, boardGroan(dice, 0.5f)}});
    });
}

SoundRecipe waterSplash() {
    return effect("body/water_splash", loud, rooms::close, [](Random& dice) {
        const Wave plunge = mix(
            {{0, 0.6f, thud(dice, 75, 0.3f)}, {0, 1, splash(dice, 1, 700)}, {0.18f, 0.5f, splash(dice, 0.7f, 1300)}});
        // The tunnel's echo is worked into the wave here, not left to the recipe's room, so that
        // its tail can be cut. The order matters: echo, then cut to 0.7 s, then fade over the last
        // 0.35 s. Fading before the cut would lose the end of the fade and leave an abrupt stop.
        // The header promises less than 1 s, so a longer cut must still leave space for whatever
        // the recipe's room adds.
        Wave echoing = inRoom(dice, plunge, rooms::tunnel);
        echoing.resize(samplesIn(0.7f));
        return faded(std::move(echoing), 0, 0.35f);
    });
}

SoundRecipe playerHurt() {
    return effect("body/player_hurt", loud, rooms::close, [](Random& dice) {
        // The hiss starts at 0.55 s, just after the 0.5 s cry has ended, so the two read as one
        // breath.
        return mix({{0, 1, utter(dice, playerThroat, "AaaEh", 0.5f, {190, 230, 170, 120})},
                    {0.55f, 0.3f, utter(dice, playerBreath, "sss", 0.45f, 100)}});
    });
}

SoundRecipe batBlow() {
    return effect("body/bat_blow", violent, rooms::timber, [](Random& dice) {
        // The swish leads the blow by 0.12 s, and the strike and thud share that start. The header
        // states this delay, so callers may time the hit by it. The faint 3300 Hz tone fades in
        // from nothing at 0.2 s and rings on after the blow.
        return mix({{0, 0.4f, swish(dice, 0.16f, 1100)},
                    {0.12f, 1, driven(strike(dice, wood(230, 0.13f), 0.85f), 3)},
                    {0.12f, 0.9f, thud(dice, 66, 0.45f)},
                    {0.125f, 0.4f, crackle(dice, 0.1f, 400, 1600)},
                    {0.2f, 0.015f, sine(1.8f, 3300, {0, 1, 0.6f, 0.3f, 0})}});
    });
}

}  // namespace art::sounds
