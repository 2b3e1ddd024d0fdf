/*
 * Renders the sounds of handling items and working locks. The recipes are independent of one
 * another and follow one pattern: a lambda takes the dice and layers short gestures with mix, a
 * row giving start, level and wave. Many are small chains of cause and effect, in which one
 * layer's start plus its length meets the start of the next. When a length changes, the later
 * starts usually have to move with it.
 */
#include "art/sounds/items.h"

#include "art/sounds/foley.h"

namespace art::sounds {

SoundRecipe pickUp() {
    return effect("item/pick_up", soft, rooms::close, [](Random& dice) {
        // The quiet scrape and rustle lead up to the knock at 0.13 s, which is the loudest layer.
        return mix({{0, 0.5f, scrape(dice, wood(420, 0.04f), 0.1f)},
                    {0.02f, 0.6f, rustle(dice, 0.28f, 1900)},
                    {0.13f, 1, strike(dice, wood(300, 0.06f), 0.5f)}});
    });
}

SoundRecipe pickUpKey() {
    return effect("item/pick_up_key", soft, rooms::close, [](Random& dice) {
        return mix({{0, 0.3f, scrape(dice, metal(2100, 0.05f), 0.08f)}, {0.05f, 1, jingle(dice, 0.3f, 2700)}});
    });
}

SoundRecipe pickUpCrossbow() {
    return effect("item/pick_up_crossbow", plain, rooms::close, [](Random& dice) {
        // The hum is wrapped in decaying so that it dies away like a plucked string instead of
        // holding its level. The latch at 0.2 s gives its main click at 0.26 s or a little later.
        return mix({{0, 0.5f, rustle(dice, 0.3f, 1500)},
                    {0.08f, 1, strike(dice, wood(250, 0.09f), 0.6f)},
                    {0.1f, 0.25f, decaying(hum(0.5f, 124, 1200))},
                    {0.2f, 0.4f, latch(dice, 1700)}});
    });
}

SoundRecipe pickUpTeddy() {
    return effect("item/pick_up_teddy", plain, rooms::timber, [](Random& dice) {
        // This throat is smaller than any of those named in foley.h. The voice lasts from 0.15 to
        // 1.15 s and sinks from 470 to 250, which makes the growler seem to run out of air.
        return mix(
            {{0, 0.5f, rustle(dice, 0.35f, 800)},
             {0.15f, 1, utter(dice, {.size = 0.72f, .rasp = 0.3f, .breath = 0.2f}, "mAAmaa", 1, {430, 470, 380, 250})},
             {0.1f, 0.3f, tine(dice, 1245, 0)}});
    });
}

SoundRecipe pickUpPetrolCan() {
    return effect("item/pick_up_petrol_can", plain, rooms::close, [](Random& dice) {
        // The low-pass takes the top off the splash, so the liquid sounds shut inside the can and
        // not open to the air.
        return mix({{0, 1, strike(dice, metal(215, 0.25f), 0.55f)},
                    {0.03f, 0.4f, latch(dice, 1000)},
                    {0.12f, 0.8f, lowPassed(splash(dice, 0.5f, 420), 1200)},
                    {0.45f, 0.5f, bubbles(dice, 0.4f, 30, 330)}});
    });
}

SoundRecipe cutCable() {
    return effect("item/cut_cable", plain, rooms::timber, [](Random& dice) {
        // The creak speeds up for 0.1 s and ends exactly where the strike lands. The crackle and
        // the hum come 10 ms after the cut.
        return mix({{0, 0.3f, creak(dice, metal(1300, 0.03f), 0.1f, {90, 240}, {0.4f, 1})},
                    {0.1f, 1, strike(dice, metal(1750, 0.07f), 1)},
                    {0.11f, 0.5f, crackle(dice, 0.3f, 260, 4500)},
                    {0.11f, 0.25f, hum(0.2f, 100, 4000, {1, 0.6f, 0})}});
    });
}

SoundRecipe padlockOpens() {
    return effect("item/padlock_opens", plain, rooms::timber, [](Random& dice) {
        // lockTurn drops its bolt at 0.3 s, so the shackle at 0.36 s follows the bolt, and the
        // jingle follows the shackle.
        return mix({{0, 0.8f, lockTurn(dice, 1350)},
                    {0.36f, 1, strike(dice, metal(1050, 0.2f), 0.95f)},
                    {0.45f, 0.45f, jingle(dice, 0.35f, 1250)}});
    });
}

SoundRecipe plankPriedOff() {
    return effect("item/plank_pried_off", loud, rooms::timber, [](Random& dice) {
        // The squeal lasts until 0.4 s and the wood cracks at 0.38 s, so the plank gives way while
        // the nails are still sounding.
        return mix({{0, 0.6f, strike(dice, wood(190), 0.8f)},
                    {0.05f, 0.7f, creak(dice, metal(780, 0.05f), 0.35f, {260, 720, 540}, {0.5f, 1, 0.7f})},
                    {0.38f, 1, splinter(dice, 0.22f, 240)}});
    });
}

SoundRecipe exitDoorLocked() {
    return effect("item/exit_door_locked", plain, rooms::stairwell, [](Random& dice) {
        // The level curve replaces jingle's default, which would drop to half midway; here the
        // rattling holds up for as long as the door is shaken.
        return mix({{0, 0.6f, latch(dice, 620)},
                    {0.08f, 1, ratchet(dice, wood(70, 0.3f), 0.5f, 6)},
                    {0.1f, 0.45f, jingle(dice, 0.65f, 950, {1, 1, 0.2f})}});
    });
}

SoundRecipe safeLocked() {
    return effect("item/safe_locked", plain, rooms::timber, [](Random& dice) {
        return mix({{0, 0.7f, latch(dice, 560)}, {0.2f, 1, ratchet(dice, metal(300, 0.12f), 0.25f, 7)}});
    });
}

SoundRecipe safeOpens() {
    return effect("item/safe_opens", plain, rooms::cellar, [](Random& dice) {
        // The ratchet slows from 30 to 16 and overlaps the lock by 0.05 s. Started at 0.3 s,
        // lockTurn drops its bolt at 0.6 s, and the door begins to move 0.1 s later.
        return mix({{0, 0.35f, ratchet(dice, metal(2200, 0.03f), 0.35f, {30, 16})},
                    {0.3f, 1, lockTurn(dice, 340)},
                    {0.7f, 0.5f, creak(dice, metal(150, 0.25f), 0.9f, {30, 110, 160, 70})}});
    });
}

SoundRecipe weaponCabinetOpens() {
    return effect("item/weapon_cabinet_opens", plain, rooms::timber, [](Random& dice) {
        // Here too the hinge waits 0.1 s after the bolt has dropped at 0.3 s. Starting it earlier
        // would move the door while it is still locked.
        return mix({{0, 1, lockTurn(dice, 1150)},
                    {0.4f, 0.5f, creak(dice, metal(680, 0.1f), 0.65f, {300, 740, 560})},
                    {0.45f, 0.25f, rattle(dice, metal(430, 0.25f), 0.5f, 16)}});
    });
}

SoundRecipe cameraSmashed() {
    return effect("item/camera_smashed", loud, rooms::timber, [](Random& dice) {
        // The faint sine falls from 3100 to 200 as it fades, which is the whine dying under the
        // breakage.
        return mix({{0, 1, strike(dice, metal(380, 0.12f), 0.95f)},
                    {0.01f, 0.8f, shatter(dice, 0.6f, 1900)},
                    {0.04f, 0.35f, crackle(dice, 0.5f, 120, 4800)},
                    {0.02f, 0.12f, sine(0.7f, {3100, 900, 200}, {1, 0.5f, 0})}});
    });
}

SoundRecipe cameraAlarm() {
    return effectLoop("item/camera_alarm", loud, rooms::stairwell, 2, [](Random& dice) {
        // This loop does without bed. The ringing lasts from 0.1 to 1.3 s, and the remaining 0.7 s
        // of the loop lets the bell die down before the next burst.
        return mix({{0.1f, 1, ratchet(dice, metal(1180, 0.9f), 1.2f, 24)}, {0.1f, 0.04f, hum(1.2f, 100, 2200)}});
    });
}

SoundRecipe alarmBeep() {
    return effect("item/alarm_beep", loud, rooms::timber, [](Random& dice) {
        // The upper tones are simple ratios of 1760: 2640 is a fifth above it and 3520 an octave.
        // The octave lasts 0.05 s and sharpens the attack; the two longer tones end at level zero,
        // so they stop short without a click.
        return mix({{0, 0.4f, strike(dice, metal(1760, 0.4f), 0.9f)},
                    {0, 1, hum(0.26f, 1760, 0.8f, {0, 1, 1, 1, 0.9f, 0})},
                    {0, 0.5f, sine(0.26f, 2640, {0, 1, 1, 0.8f, 0})},
                    {0, 0.3f, sine(0.05f, 3520, {1, 0})}});
    });
}

SoundRecipe batteryPlaced() {
    return effect("item/battery_placed", plain, rooms::timber, [](Random& dice) {
        // The scrape takes 0.2 s and ends on the slam. After contact the hum rises from 70 to 100
        // and stays there while its level fades.
        return mix({{0, 0.4f, scrape(dice, metal(640, 0.05f), 0.2f)},
                    {0.2f, 1, slam(dice, wood(260, 0.07f), 0.8f)},
                    {0.3f, 0.25f, crackle(dice, 0.12f, 200, 4200)},
                    {0.32f, 0.1f, hum(0.8f, {70, 100, 100, 100}, 900, {0.3f, 1, 0.6f, 0})}});
    });
}

SoundRecipe leverPulled() {
    return effect("item/lever_pulled", plain, rooms::timber, [](Random& dice) {
        // Ratchet and creak both end at 0.35 s, which leaves 0.03 s of slack before the lever hits
        // its stop.
        return mix({{0, 0.5f, ratchet(dice, metal(720, 0.06f), 0.35f, {16, 26})},
                    {0, 0.3f, creak(dice, metal(360, 0.1f), 0.35f, {70, 180})},
                    {0.38f, 1, slam(dice, metal(190, 0.22f), 0.75f)}});
    });
}

SoundRecipe specialLockOpens() {
    return effect("item/special_lock_opens", plain, rooms::stairwell, [](Random& dice) {
        // The bolt drops at 0.3 s, the wards turn from 0.38 to 0.93 s and speed up, and the
        // closing strike at 0.95 s follows almost without a pause.
        return mix({{0, 0.7f, lockTurn(dice, 980)},
                    {0.38f, 0.4f, ratchet(dice, metal(1500, 0.05f), 0.55f, {12, 30})},
                    {0.95f, 1, strike(dice, metal(370, 0.35f), 0.85f)}});
    });
}

SoundRecipe specialDoorOpens() {
    return effect("item/special_door_opens", plain, rooms::stairwell, [](Random& dice) {
        // The creak's rate climbs from 12 to 190 and falls back to 25, so the door starts stiffly,
        // swings and comes to rest. The crackle runs beneath it and stops 0.35 s earlier.
        return mix({{0, 0.6f, strike(dice, wood(105, 0.2f), 0.4f)},
                    {0.1f, 1, creak(dice, wood(205, 0.1f), 1.6f, {12, 60, 190, 140, 25})},
                    {0.15f, 0.2f, crackle(dice, 1.2f, 110, 3600)}});
    });
}

SoundRecipe boltDrawn() {
    return effect("item/bolt_drawn", plain, rooms::timber, [](Random& dice) {
        // The slide ends at 0.34 s, 10 ms before the strike at 0.35 s that stops the bolt.
        return mix({{0, 0.5f, strike(dice, metal(880, 0.08f))},
                    {0.04f, 0.6f, scrape(dice, metal(700, 0.09f), 0.3f, {0.5f, 1, 0.8f})},
                    {0.35f, 1, strike(dice, metal(610, 0.25f), 0.9f)}});
    });
}

SoundRecipe lockMotor() {
    return effect("item/lock_motor", plain, rooms::timber, [](Random& dice) {
        // The motor runs from 0.06 s for 0.9 s and stops exactly on the strike at 0.96 s. Its
        // level is still 0.6 there, so the strike has to stay in place to mask the cut.
        return mix({{0, 0.5f, latch(dice, 1800)},
                    {0.06f, 0.5f, hum(0.9f, {70, 190, 200, 180, 150}, 2400, {0.5f, 1, 1, 0.6f})},
                    {0.08f, 0.2f, ratchet(dice, metal(1400, 0.03f), 0.85f, 38)},
                    {0.96f, 1, strike(dice, metal(480, 0.16f), 0.8f)}});
    });
}

SoundRecipe melonPlaced() {
    return effect("item/melon_placed", plain, rooms::close, [](Random& dice) {
        return mix({{0, 1, thud(dice, 130, 0.16f)}, {0, 0.7f, bounce(dice, wood(190, 0.08f), 0.16f, 0.3f)}});
    });
}

SoundRecipe slidOntoAxle() {
    return effect("item/slid_onto_axle", plain, rooms::close, [](Random& dice) {
        // The scrape's length and the strike's start are the same 0.25 s; keep them equal.
        return mix({{0, 0.5f, scrape(dice, metal(520, 0.08f), 0.25f)}, {0.25f, 1, strike(dice, metal(430, 0.3f))}});
    });
}

SoundRecipe boltTightened() {
    return effect("item/bolt_tightened", plain, rooms::close, [](Random& dice) {
        // The first pull is the quickening ratchet up to 0.28 s. After a rest of 0.08 s the second
        // is a creak that slows from 260 to 90 as the bolt tightens.
        return mix({{0, 0.8f, strike(dice, metal(1450, 0.08f))},
                    {0.06f, 0.7f, ratchet(dice, metal(1900, 0.03f), 0.22f, {34, 44})},
                    {0.36f, 1, creak(dice, metal(820, 0.06f), 0.28f, {260, 90})}});
    });
}

SoundRecipe meatPlaced() {
    return effect("item/meat_placed", plain, rooms::timber, [](Random& dice) {
        // The plate is the glass body, which starts to bounce 20 ms after the meat lands.
        return mix({{0, 1, squelch(dice, 0.3f, 700)},
                    {0, 0.7f, thud(dice, 110, 0.1f)},
                    {0.02f, 0.35f, bounce(dice, glass(1150, 0.1f), 0.06f)}});
    });
}

SoundRecipe seedPoured() {
    return effect("item/seed_poured", soft, rooms::close, [](Random& dice) {
        // The rattle doubles its rate from 60 to 120 as the flow grows, while the crackle swells
        // and then fades to nothing at 1.1 s.
        return mix({{0, 0.5f, rustle(dice, 0.3f, 1300)},
                    {0.15f, 0.6f, rattle(dice, metal(2300, 0.03f), 0.5f, {60, 120})},
                    {0.2f, 1, crackle(dice, 0.9f, 700, 4800, {0.3f, 1, 0.7f, 0})}});
    });
}

}  // namespace art::sounds
