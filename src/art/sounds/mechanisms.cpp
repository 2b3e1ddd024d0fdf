/*
 * Builds sound effects by laying short synthesised noises over one another. Each function gives
 * effect or effectLoop a name, a level, a room and a lambda, loops also a period, and the lambda
 * makes the wave from the Random it is handed. In mix a row is a start in seconds, a gain and a
 * wave, so the timing reads down the first column; a braced list in place of a number is a value
 * that changes over the sound. The rows are evaluated from top to bottom and share one dice, so
 * adding or moving a row can alter the random draws of those after it.
 */
#include "art/sounds/mechanisms.h"

#include "art/sounds/foley.h"

namespace art::sounds {

SoundRecipe microwaveDoor() {
    return effect("mechanism/microwave_door", plain, rooms::timber, [](Random& dice) {
        return mix({{0, 1, latch(dice, 1250)},
                    {0.08f, 0.6f, strike(dice, metal(290, 0.18f), 0.6f)},
                    {0.15f, 0.25f, strike(dice, glass(2050, 1.2f), 0.9f)},
                    {0.25f, 0.4f, crackle(dice, 0.6f, 70, 4200)}});
    });
}

SoundRecipe fingersInFan() {
    // The ratchet slows from 42 to 26 ticks a second as its level falls, so the blades seem to be
    // braked by the hand.
    return effect("mechanism/fingers_in_fan", loud, rooms::timber, [](Random& dice) {
        return mix({{0, 1, ratchet(dice, metal(360, 0.09f), 0.36f, {42, 26}, {1, 0.8f, 0.3f})},
                    {0, 0.5f, squelch(dice, 0.25f, 1100)},
                    {0.1f, 0.8f, utter(dice, playerThroat, "Aaah", 0.6f, {220, 270, 200, 130})}});
    });
}

SoundRecipe fanRunning() {
    return effectLoop("mechanism/fan_running", plain, rooms::timber, 3, [](Random& dice) {
        // The layers run bedOverlap longer than the loop, and bed is given that longer wave. This
        // 3 and the 3 passed to effectLoop must change together.
        const float seconds = 3 + bedOverlap;
        return bed(mix({{0, 0.6f, hum(seconds, 50, 1400)},
                        {0, 0.5f, ratchet(dice, wood(180, 0.08f), seconds, 13.3f)},
                        {0, 0.35f, air(dice, seconds, 420, 1.2f, 1)},
                        {0, 0.12f, ratchet(dice, metal(2300, 0.02f), seconds, 3.3f)}}));
    });
}

SoundRecipe fanStops() {
    return effect("mechanism/fan_stops", plain, rooms::timber, [](Random& dice) {
        // Hum, blades and air begin at the values and gains that fanRunning holds, 50, 13.3 and
        // 420, so this can replace the loop without a jump; change them in both. The blades' rate
        // falls to 0.8 by 2.5 s, where the last knock comes.
        return mix({{0, 0.5f, crackle(dice, 0.25f, 300, 5200)},
                    {0, 0.6f, hum(2.2f, {50, 38, 20, 6}, 1400, {1, 0.6f, 0.2f, 0})},
                    {0, 0.5f, ratchet(dice, wood(180, 0.08f), 2.5f, {13.3f, 8, 3, 0.8f}, {1, 0.7f, 0.4f, 0})},
                    {0, 0.35f, air(dice, 2.4f, {420, 260, 120}, 1.2f, {1, 0.5f, 0})},
                    {2.5f, 0.4f, strike(dice, metal(520, 0.2f), 0.5f)}});
    });
}

SoundRecipe guillotineDrop() {
    return effect("mechanism/guillotine_drop", loud, rooms::close, [](Random& dice) {
        // The scrape starts at 0.36 s and lasts 0.54 s, so it ends exactly as the slam and the
        // ring fall at 0.9 s. These three rows have to move together.
        return mix({{0, 0.25f, creak(dice, metal(410, 0.05f), 0.3f, {50, 160})},
                    {0.3f, 0.5f, latch(dice, 720)},
                    {0.36f, 0.45f, scrape(dice, metal(880, 0.25f), 0.54f, {0.1f, 0.4f, 1})},
                    {0.9f, 1, slam(dice, wood(88, 0.3f), 0.85f)},
                    {0.9f, 0.55f, strike(dice, metal(610, 0.9f), 1)},
                    {1.35f, 0.25f, ratchet(dice, wood(260, 0.06f), 1, {10, 30, 12}, {0.5f, 1})}});
    });
}

SoundRecipe guillotineChop() {
    return effect("mechanism/guillotine_chop", loud, rooms::close, [](Random& dice) {
        return mix({{0, 1, slam(dice, wood(132, 0.16f), 0.7f)}, {0.01f, 0.5f, squelch(dice, 0.25f, 980)}});
    });
}

SoundRecipe hiddenButton() {
    return effect("mechanism/hidden_button", soft, rooms::timber, [](Random& dice) {
        return mix({{0, 0.7f, latch(dice, 1600)},
                    {0.18f, 1, strike(dice, wood(165, 0.14f), 0.55f)},
                    {0.22f, 0.3f, creak(dice, wood(300, 0.06f), 0.25f, {30, 85})}});
    });
}

// The scrape ends at 0.05 + 1.5 = 1.55 s, on the slam, and both creaks are over by 1.5 s, so the
// movement has stopped when the door strikes.
SoundRecipe secretDoorSlide() {
    return effect("mechanism/secret_door_slide", plain, rooms::stairwell, [](Random& dice) {
        // Dry iron hinges under a weight of wood, and its foot dragging over the boards.
        return mix({{0, 0.7f, strike(dice, wood(90, 0.25f), 0.4f)},
                    {0.05f, 0.55f, creak(dice, metal(230, 0.12f), 1.45f, {14, 48, 26})},
                    {0.05f, 0.7f, scrape(dice, wood(82, 0.12f), 1.5f, {0.4f, 1, 0.8f, 1, 0.4f})},
                    {0.1f, 0.45f, creak(dice, wood(140, 0.1f), 1.3f, {18, 55, 30})},
                    {1.55f, 1, slam(dice, wood(74, 0.3f), 0.45f)},
                    {1.6f, 0.1f, crackle(dice, 0.7f, 70, 3000)}});
    });
}

SoundRecipe bookshelfSlide() {
    return effect("mechanism/bookshelf_slide", plain, rooms::timber, [](Random& dice) {
        // The scrape ends on the slam at 2.15 s. The rattle waits until 2.22 s, because the books
        // go on moving after the case has stopped.
        return mix({{0, 0.7f, latch(dice, 480)},
                    {0.15f, 0.8f, scrape(dice, wood(72, 0.14f), 2, {0.3f, 1, 0.9f, 1, 0.5f})},
                    {0.2f, 0.35f, ratchet(dice, metal(310, 0.08f), 1.9f, {7, 13, 13, 8})},
                    {0.5f, 0.25f, creak(dice, wood(260, 0.07f), 1.2f, {60, 170, 90})},
                    {2.15f, 1, slam(dice, wood(80, 0.3f))},
                    {2.22f, 0.3f, rattle(dice, wood(340, 0.05f), 0.3f, 16)}});
    });
}

SoundRecipe bookWallSlide() {
    return effect("mechanism/book_wall_slide", plain, rooms::timber, [](Random& dice) {
        // Two scrapes make two movements, 0.2 s to 1.4 s and 1.2 s to 3.8 s. Their overlap of 0.2
        // s leaves no gap between them, and the slam sits on the end of the second.
        return mix({{0, 0.8f, latch(dice, 620)},
                    {0.1f, 0.5f, strike(dice, wood(110, 0.2f), 0.5f)},
                    {0.2f, 0.7f, scrape(dice, wood(64, 0.12f), 1.2f, {0.5f, 1, 0.6f})},
                    {1.2f, 0.8f, scrape(dice, wood(86, 0.16f), 2.6f, {0.3f, 1, 1, 0.7f, 0.3f})},
                    {1.3f, 0.4f, rattle(dice, wood(420, 0.05f), 2.4f, {9, 15, 6}, {0.3f, 1, 0.4f})},
                    {3.8f, 0.9f, slam(dice, wood(70, 0.35f), 0.4f)}});
    });
}

SoundRecipe garageDoorOpen() {
    return effect("mechanism/garage_door_open", loud, rooms::cellar, [](Random& dice) {
        return mix({{0, 0.8f, slam(dice, metal(92, 0.5f))},
                    {0.15f, 0.55f, rattle(dice, metal(120, 0.4f), 2.1f, {12, 28, 20}, {0.5f, 1, 0.8f})},
                    {0.2f, 0.4f, scrape(dice, metal(70, 0.3f), 2)},
                    {0.5f, 0.4f, creak(dice, metal(470, 0.2f), 1.5f, {220, 560, 690, 380})},
                    {2.3f, 1, slam(dice, metal(78, 0.8f), 0.7f)}});
    });
}

SoundRecipe rustyMetalWrench() {
    return effect("mechanism/rusty_metal_wrench", plain, rooms::cellar, [](Random& dice) {
        return mix({{0, 1, strike(dice, metal(135, 0.35f), 0.7f)},
                    {0.04f, 0.8f, creak(dice, metal(230, 0.2f), 0.4f, {55, 210, 90})},
                    {0.3f, 0.6f, rattle(dice, metal(190, 0.25f), 0.35f, 15)},
                    {0.1f, 0.2f, crackle(dice, 0.5f, 90, 3200)}});
    });
}

SoundRecipe slidePlateUnlock() {
    return effect("mechanism/slide_plate_unlock", plain, rooms::timber, [](Random& dice) {
        return mix({{0, 1, strike(dice, metal(640, 0.25f), 0.9f)},
                    {0.12f, 0.5f, scrape(dice, metal(1050, 0.1f), 0.4f, {1, 0.6f, 0.2f})},
                    {0.45f, 0.8f, latch(dice, 540)},
                    {0.5f, 0.5f, strike(dice, metal(310, 0.12f))}});
    });
}

SoundRecipe heaterSwitch() {
    return effect("mechanism/heater_switch", plain, rooms::timber, [](Random& dice) {
        // The lever's scrape fills exactly the 0.08 s before contact. Metal and wood are then
        // struck at the same instant and heard as one knock.
        return mix({{0, 0.3f, scrape(dice, metal(800, 0.04f), 0.08f)},
                    {0.08f, 1, strike(dice, metal(520, 0.1f), 0.95f)},
                    {0.08f, 0.6f, strike(dice, wood(190, 0.08f))},
                    {0.09f, 0.2f, hum(0.3f, 100, 2500, {1, 0.3f, 0})}});
    });
}

SoundRecipe saunaBar() {
    return effect("mechanism/sauna_bar", plain, rooms::cellar, [](Random& dice) {
        return mix({{0, 0.35f, creak(dice, wood(270, 0.06f), 0.3f, {50, 140})},
                    {0.32f, 1, bounce(dice, wood(155, 0.2f), 0.08f)},
                    {0.32f, 0.4f, strike(dice, metal(580, 0.2f))}});
    });
}

SoundRecipe crowAttack() {
    return effect("mechanism/crow_attack", loud, rooms::timber, [](Random& dice) {
        // Fluttering chops one long rustle into wingbeats, 14 a second. The pecks come 6 a second
        // from 0.3 s to 0.9 s, under the cry.
        return mix(
            {{0, 1,
              driven(utter(dice, crowThroat, "kAAa kAAa rAAa", 1.15f, {480, 560, 500, 590, 430}, {1, 1, 0.9f, 0.6f}),
                     3)},
             {0, 0.6f, fluttering(dice, rustle(dice, 1.3f, 700), 14, 1)},
             {0.3f, 0.5f, ratchet(dice, wood(700, 0.03f), 0.6f, 6)}});
    });
}

SoundRecipe cageDoor() {
    return effect("mechanism/cage_door", soft, rooms::timber, [](Random& dice) {
        return mix({{0, 0.8f, latch(dice, 2600)},
                    {0.08f, 0.6f, creak(dice, metal(1250, 0.12f), 0.5f, {700, 1350, 1100})},
                    {0.6f, 1, rattle(dice, metal(760, 0.4f), 0.25f, 25)}});
    });
}

SoundRecipe gratingDrag() {
    return effect("mechanism/grating_drag", plain, rooms::cellar, [](Random& dice) {
        // Iron and stone are scraped over the same 0.85 s, so one drag is heard on two surfaces.
        // It ends at 0.9 s, just before the grating drops at 0.92 s.
        return mix({{0, 0.7f, strike(dice, metal(205, 0.6f))},
                    {0.05f, 0.7f, scrape(dice, metal(240, 0.3f), 0.85f)},
                    {0.05f, 0.6f, scrape(dice, stone(330), 0.85f)},
                    {0.92f, 1, bounce(dice, metal(190, 0.6f), 0.09f, 0.8f)}});
    });
}

SoundRecipe floorGivesWay() {
    return effect("mechanism/floor_gives_way", violent, rooms::stairwell, [](Random& dice) {
        // The creak is still sounding when the boards give at 0.25 s. Both splinterings are over
        // by 0.95 s, when the first piece bounces, and the crackle carries the fall on to 2.4 s.
        return mix({{0, 0.5f, creak(dice, wood(120, 0.12f), 0.3f, {30, 140}, {0.4f, 1})},
                    {0.25f, 1, splinter(dice, 0.7f, 140)},
                    {0.42f, 0.8f, splinter(dice, 0.5f, 230)},
                    {0.25f, 0.7f, thud(dice, 50, 0.6f)},
                    {0.95f, 0.6f, bounce(dice, wood(150, 0.2f), 0.2f)},
                    {1.1f, 0.45f, bounce(dice, wood(240), 0.16f)},
                    {0.6f, 0.2f, crackle(dice, 1.8f, 130, 2200)}});
    });
}

SoundRecipe picturePiecePlaced() {
    return effect("mechanism/picture_piece_placed", soft, rooms::timber, [](Random& dice) {
        return mix({{0, 0.4f, rustle(dice, 0.22f, 3200)},
                    {0.12f, 0.3f, scrape(dice, wood(520, 0.04f), 0.12f)},
                    {0.24f, 1, strike(dice, wood(390, 0.08f), 0.65f)}});
    });
}

SoundRecipe remoteClick() {
    return effect("mechanism/remote_click", soft, rooms::close, [](Random& dice) {
        return mix({{0, 1, strike(dice, wood(1500, 0.02f), 0.95f)},
                    {0.03f, 0.14f, sine(0.08f, 2350)},
                    {0.13f, 0.6f, strike(dice, wood(1850, 0.02f), 0.95f)}});
    });
}

SoundRecipe remoteLockOpens() {
    return effect("mechanism/remote_lock_opens", plain, rooms::timber, [](Random& dice) {
        // The hum and the sine take no dice, so of these layers only the latch and the bolt can
        // vary with the random draws.
        return mix({{0, 0.7f, latch(dice, 1900)},
                    {0.02f, 0.2f, hum(0.12f, 60, 1800, {1, 0.5f, 0})},
                    {0.12f, 1, bounce(dice, metal(720, 0.12f), 0.05f)},
                    {0.2f, 0.3f, sine(0.1f, 1600)}});
    });
}

SoundRecipe tunnelHatchSwings() {
    return effect("mechanism/tunnel_hatch_swings", plain, rooms::tunnel, [](Random& dice) {
        return mix({{0, 0.6f, strike(dice, wood(170, 0.1f))},
                    {0.05f, 0.7f, creak(dice, metal(460, 0.08f), 0.75f, {60, 190, 120})},
                    {0.1f, 0.4f, creak(dice, wood(240, 0.06f), 0.6f, {30, 90})},
                    {0.85f, 1, bounce(dice, wood(130, 0.2f), 0.1f)},
                    {0.9f, 0.3f, crackle(dice, 0.4f, 90, 1800)}});
    });
}

SoundRecipe screwTurnsOut() {
    return effect("mechanism/screw_turns_out", soft, rooms::close, [](Random& dice) {
        // The ratchet slows from 14 to 9 ticks a second and ends at 0.65 s, so the tap at 0.62 s
        // falls on its last ticks.
        return mix({{0, 0.8f, creak(dice, metal(1350, 0.04f), 0.3f, {18, 40}, {1, 0.7f, 0})},
                    {0.05f, 0.6f, ratchet(dice, metal(2100, 0.02f), 0.6f, {14, 9}, {0.8f, 1, 0.5f})},
                    {0.62f, 0.5f, strike(dice, metal(1700, 0.05f), 0.9f)}});
    });
}

SoundRecipe pressurePlateClick() {
    return effect("mechanism/pressure_plate_click", soft, rooms::stairwell, [](Random& dice) {
        return mix(
            {{0, 0.6f, scrape(dice, stone(180, 0.08f), 0.12f, {0.6f, 1, 0.3f})}, {0.1f, 0.9f, latch(dice, 620)}});
    });
}

SoundRecipe stoneDoorSlide() {
    return effect("mechanism/stone_door_slide", plain, rooms::stairwell, [](Random& dice) {
        // Nothing strikes at the end: the scrape stops at 1.42 s with its level still at 0.6, and
        // the room's echo takes over.
        return mix({{0, 0.5f, strike(dice, stone(80, 0.3f), 0.3f)},
                    {0.02f, 0.9f, scrape(dice, stone(70, 0.12f), 1.4f, {0.5f, 1, 0.9f, 1, 0.6f})},
                    {0.1f, 0.3f, crackle(dice, 1.2f, 60, 2500)}});
    });
}

SoundRecipe winchCreak() {
    return effectLoop("mechanism/winch_creak", plain, rooms::close, 3.6f, [](Random& dice) {
        const float seconds = 3.6f + bedOverlap;
        // The axle sticks hardest where the handle comes over the top and he leans on it, and runs freer on the way
        // down.
        const Curve lean{40, 95, 150, 80, 45, 100, 150, 75, 40, 95};
        // Matches lean point for point, ten values each. The last two points of both curves repeat
        // the first two, 40 and 95 here above and 0.5 and 1 in this one, so the overlap past the
        // loop's end moves the way the loop begins. Keep that when changing either.
        const Curve strain{0.5f, 1, 0.9f, 0.5f, 0.45f, 1, 0.95f, 0.5f, 0.5f, 1};
        // The second creak follows the same lean times 2.6, so 40 to 150 becomes 104 to 390, and
        // the two woods swell together.
        return bed(mix({{0, 1, creak(dice, wood(135, 0.13f), seconds, lean, strain)},
                        {0, 0.35f, creak(dice, wood(310, 0.06f), seconds, lean.times(2.6f), strain)},
                        {0, 0.25f, scrape(dice, wood(520, 0.04f), seconds, {0.5f, 0.8f, 0.6f, 0.8f, 0.5f})},
                        {0, 0.15f, ratchet(dice, metal(900, 0.03f), seconds, 2.2f, 0.7f)}}));
    });
}

SoundRecipe iceBreak() {
    return effect("mechanism/ice_break", loud, rooms::timber, [](Random& dice) {
        return mix({{0, 0.6f, creak(dice, glass(420, 0.05f), 0.22f, {25, 110}, {0.4f, 1})},
                    {0.2f, 1, shatter(dice, 0.9f, 950)},
                    {0.2f, 0.7f, crackle(dice, 0.5f, 500, 1500)},
                    {0.2f, 0.5f, thud(dice, 110, 0.15f)}});
    });
}

SoundRecipe bearTrapSnap() {
    // trapJaws makes the whole wave, so the sound itself is changed there; only the name, the
    // level and the room are set here.
    return effect("mechanism/bear_trap_snap", violent, rooms::timber, [](Random& dice) { return trapJaws(dice); });
}

SoundRecipe bearTrapSet() {
    return effect("mechanism/bear_trap_set", plain, rooms::timber, [](Random& dice) {
        // The creak only rises, from 40 to 260, as a spring resists more the further it is bent.
        // It ends at 0.8 s, and the catch takes hold at 0.82 s.
        return mix({{0, 0.8f, bounce(dice, metal(310, 0.25f), 0.07f)},
                    {0.05f, 0.4f, jingle(dice, 0.4f, 1400)},
                    {0.35f, 0.5f, creak(dice, metal(520, 0.15f), 0.45f, {40, 160, 260})},
                    {0.82f, 1, latch(dice, 1100)}});
    });
}

SoundRecipe generatorStart() {
    return effect("mechanism/generator_start", loud, rooms::cellar, [](Random& dice) {
        // The engine stumbles through 6, 9 and 7 before it climbs to 30 and settles at 22, the
        // rate generatorRunning holds, so a new running speed has to be set in both. Its level
        // falls to 0 at the end, which lets the loop come in over it.
        return mix({{0, 0.5f, strike(dice, metal(240, 0.2f))},
                    {0.05f, 1, engine(dice, 2.6f, {6, 9, 7, 18, 30, 23, 22}, {0.6f, 0.8f, 0.5f, 1, 1, 0.8f, 0})},
                    {0.9f, 0.6f, burst(dice, 0.25f, 300)}});
    });
}

SoundRecipe generatorRunning() {
    return effectLoop("mechanism/generator_running", plain, rooms::cellar, 4, [](Random& dice) {
        const float seconds = 4 + bedOverlap;
        // The ratchet's 11 a second is half the engine's 22, one knock to every two beats. In 4 s
        // that makes 44 and 88, whole numbers, which keeps both in step across the loop's seam.
        return bed(mix({{0, 1, engine(dice, seconds, 22)},
                        {0, 0.2f, ratchet(dice, metal(640, 0.06f), seconds, 11)},
                        {0, 0.1f, air(dice, seconds, 1100, 9, 1)}}));
    });
}

SoundRecipe toyCupboardOpens() {
    return effect("mechanism/toy_cupboard_opens", soft, rooms::timber, [](Random& dice) {
        // The clockwork stops at 0.15 + 1.25 = 1.4 s, with the bolt on its last ticks at 1.38 s.
        // The hatch creaks from 1.45 s to 2.05 s, fading to nothing, and meets its stop at 2.1 s.
        // The header gives the bolt's and the stop's times, so keep it in step with these rows.
        return mix({{0, 0.5f, latch(dice, 1400)},
                    {0.15f, 1, ratchet(dice, wood(520, 0.05f), 1.25f, {7, 10, 6}, {0.7f, 1, 0.8f})},
                    {0.15f, 0.3f, creak(dice, wood(340, 0.04f), 1.2f, {45, 70, 40})},
                    {1.38f, 0.8f, strike(dice, wood(610, 0.08f), 0.8f)},
                    {1.45f, 0.35f, creak(dice, wood(260, 0.06f), 0.6f, {30, 110, 60}, {0.6f, 1, 0})},
                    {2.1f, 0.9f, bounce(dice, wood(190, 0.14f), 0.09f, 0.6f)}});
    });
}

SoundRecipe tileSlide() {
    return effect("mechanism/tile_slide", plain, rooms::stairwell, [](Random& dice) {
        // The tile knocks home at 0.25 s, as scrape and grit run out; stone gives that blow its
        // edge and the thud its weight.
        return mix({{0, 0.7f, scrape(dice, stone(420, 0.05f), 0.26f, {0.5f, 1, 0.9f, 0.3f})},
                    {0, 0.3f, crackle(dice, 0.25f, 140, 3200)},
                    {0.25f, 0.8f, strike(dice, stone(260, 0.12f), 0.8f)},
                    {0.25f, 0.35f, thud(dice, 150, 0.1f)}});
    });
}

}  // namespace art::sounds
