/*
 * Makes the noises of doors, drawers and lids in two ways. The ordinary doors share a table of
 * voices: `doorSound` looks up a row, and one of four performers shapes that row's materials and
 * pitches into an action. The other pieces are written out one by one as layers of start, gain and
 * wave. Where something shuts, the creak of its swing comes first and the slam is placed at a
 * fixed time after it, which whoever animates the leaf can rely on.
 */
#include "art/sounds/doors.h"

#include <array>

#include "art/sounds/foley.h"

namespace art::sounds {

namespace {

// One door's character, from which the opening, closing, rattling and unlocking sounds are
// derived. A change to a row is therefore heard in each of them.
struct Door {
    const char* name;
    // The leaf is what gets struck, slammed and shaken, and the hinge is what creaks.
    Body leaf, hinge;
    std::array<float, 4> slips;  ///< the hinges' pitch through an opening swing
    // The base pitch for the handle; the key, the closing click and the loose metal are fractions
    // of it.
    float latchHz;
    Room room;
};

// Rows are found by the number of their `DoorVoice`, so they must stand in the order of the enum.
// A new voice needs an enumerator, a higher `doorVoiceCount` and a row here. With too few rows the
// code would still compile, but the last voices would have a null name, which `doorSound` must not
// be given.
constexpr std::array<Door, doorVoiceCount> doors{{
    {"inner", {Stuff::wood, 98, 0.22f}, {Stuff::wood, 380, 0.06f}, {70, 330, 470, 260}, 1150, rooms::timber},
    {"attic", {Stuff::wood, 125, 0.18f}, {Stuff::metal, 610, 0.07f}, {380, 720, 880, 540}, 1450, rooms::stairwell},
    {"back", {Stuff::wood, 76, 0.28f}, {Stuff::wood, 240, 0.08f}, {35, 120, 210, 150}, 820, rooms::timber},
    {"small", {Stuff::wood, 190, 0.12f}, {Stuff::wood, 720, 0.04f}, {240, 610, 520, 790}, 1900, rooms::timber},
    {"steel", {Stuff::metal, 64, 0.9f}, {Stuff::metal, 170, 0.35f}, {45, 150, 235, 110}, 520, rooms::cellar},
    {"sauna", {Stuff::wood, 112, 0.12f}, {Stuff::wood, 290, 0.04f}, {110, 190, 80, 35}, 640, rooms::timber},
    {"old", {Stuff::wood, 68, 0.35f}, {Stuff::wood, 175, 0.11f}, {16, 48, 105, 28}, 700, rooms::cellar},
    {"two_way", {Stuff::wood, 145, 0.15f}, {Stuff::metal, 440, 0.14f}, {290, 140, 400, 90}, 1000, rooms::timber},
}};

// The leaf groans along with the hinge at 0.13 of its pitch, so the two move together. The hinge's
// 470 in the "inner" row becomes about 61 in the leaf.
Wave swing(Random& dice, const Door& door, float seconds, const Curve& slips) {
    return mix({{0, 1, creak(dice, door.hinge, seconds, slips)},
                {0, 0.35f, creak(dice, door.leaf, seconds, slips.times(0.13f))},
                {0, 0.2f, air(dice, seconds, 220, 0.8f)}});
}

// The handle gives, the leaf jerks free at 0.07 s, and the swing runs from 0.12 to 1.02 s through
// the row's four slips in order.
Wave opening(Random& dice, const Door& door) {
    const auto& slips = door.slips;
    return mix({{0, 1, latch(dice, door.latchHz)},
                {0.07f, 0.5f, strike(dice, door.leaf, 0.4f)},
                {0.12f, 0.7f, swing(dice, door, 0.9f, {slips[0], slips[1], slips[2], slips[3]})}});
}

// The hinges run back from the last slip to the first, leaving out the second and lowering the
// third by a fifth: "inner" gives 260, 376, 70. The swing is over at 0.8 s, the latch clicks at
// 0.82 s and the leaf lands at 0.85 s, the time given in the header.
Wave closing(Random& dice, const Door& door) {
    const auto& slips = door.slips;
    return mix({{0, 0.3f, swing(dice, door, 0.8f, {slips[3], slips[2] * 0.8f, slips[0]})},
                {0.85f, 1, slam(dice, door.leaf)},
                {0.82f, 0.45f, latch(dice, door.latchHz * 0.9f)}});
}

// There is no swing here, because the bolt holds. The leaf knocks in its frame while the handle's
// loose metal chatters at 0.8 of the latch pitch, 920 for "inner".
Wave shaking(Random& dice, const Door& door) {
    return mix({{0, 0.6f, latch(dice, door.latchHz)},
                {0.08f, 1, ratchet(dice, door.leaf, 0.45f, {7, 9}, {1, 0.7f, 0.9f})},
                {0.1f, 0.55f, rattle(dice, metal(door.latchHz * 0.8f, 0.08f), 0.5f, 20, {1, 0.8f, 0.4f})}});
}

Wave unlocking(Random& dice, const Door& door) {
    // The whole of `opening` follows the key at 0.36 s, handle included, so changes to that sound
    // carry over. Its swing then ends at 1.38 s.
    return mix({{0, 1, lockTurn(dice, door.latchHz * 0.75f)}, {0.36f, 0.8f, opening(dice, door)}});
}

// `perform` is the action to play and `action` the ending of the recipe's name, as in
// "door/inner_open". The lambda refers to the table row instead of copying it, which holds at
// whatever time it runs because `doors` lives as long as the program. The voice is used as an
// index without a check, so it must be one of the enumerators.
SoundRecipe doorSound(DoorVoice voice, const char* action, Wave (*perform)(Random&, const Door&)) {
    const Door& door = doors[std::size_t(voice)];
    return effect(std::string("door/") + door.name + "_" + action, plain, door.room,
                  [&door, perform](Random& dice) { return perform(dice, door); });
}

}  // namespace

SoundRecipe doorOpen(DoorVoice voice) {
    return doorSound(voice, "open", opening);
}

SoundRecipe doorClose(DoorVoice voice) {
    return doorSound(voice, "close", closing);
}

SoundRecipe doorRattle(DoorVoice voice) {
    return doorSound(voice, "rattle", shaking);
}

SoundRecipe doorUnlock(DoorVoice voice) {
    return doorSound(voice, "unlock", unlocking);
}

SoundRecipe cellDoorSlam() {
    return effect("door/cell_door_slam", violent, rooms::stairwell, [](Random& dice) {
        // The creak lasts exactly until the slam at 0.85 s. The further strikes and the rattle
        // start within 50 ms of it at higher pitches, so they are heard as bars ringing from one
        // blow and not as separate hits.
        return mix({{0, 0.35f, creak(dice, metal(420, 0.1f), 0.85f, {40, 120, 240})},
                    {0.85f, 1, slam(dice, metal(160, 0.45f), 0.9f)},
                    {0.86f, 0.8f, strike(dice, metal(520, 0.7f), 0.9f)},
                    {0.88f, 0.5f, rattle(dice, metal(1240, 0.5f), 1.2f, {30, 8}, {1, 0.3f, 0})},
                    {0.9f, 0.3f, strike(dice, metal(1870, 0.9f), 0.6f)}});
    });
}

SoundRecipe doorSmash() {
    return effect("door/smash", violent, rooms::timber, [](Random& dice) {
        // The break comes first; the heavy wood starts to bounce at 0.45 s, after the lighter
        // metal at 0.3 s.
        return mix({{0, 1, slam(dice, wood(85, 0.3f), 0.8f)},
                    {0.01f, 1, splinter(dice, 0.6f, 210)},
                    {0.45f, 0.7f, bounce(dice, wood(110, 0.25f), 0.17f)},
                    {0.3f, 0.25f, bounce(dice, metal(1500, 0.2f), 0.14f)}});
    });
}

SoundRecipe exitDoorOpen() {
    return effect("door/exit_door_open", loud, rooms::stairwell, [](Random& dice) {
        // The lock turns, the stuck leaf jolts at 0.45 s, and the hinges begin very slowly at 14,
        // reach 190 and sink to 20. The air starts at 1 s, when the door is already moving, and
        // lasts until 4.2 s, well after the creak ends at 2.75 s.
        return mix({{0, 0.8f, lockTurn(dice, 430)},
                    {0.45f, 0.7f, slam(dice, wood(66, 0.35f), 0.45f)},
                    {0.55f, 0.8f, creak(dice, wood(135, 0.14f), 2.2f, {14, 45, 120, 190, 85, 20})},
                    {0.9f, 0.2f, creak(dice, metal(520, 0.1f), 1.5f, {300, 520, 430})},
                    {1, 0.35f, air(dice, 3.2f, {250, 520, 380}, 2)}});
    });
}

SoundRecipe wardrobeOpen() {
    return effect("door/wardrobe_open", soft, rooms::timber, [](Random& dice) {
        return mix({{0, 1, strike(dice, wood(210, 0.1f), 0.75f)},
                    {0.03f, 0.7f, creak(dice, wood(330, 0.08f), 0.45f, {90, 380, 300})},
                    {0.2f, 0.15f, rattle(dice, metal(1300, 0.25f), 0.4f, 11)}});
    });
}

SoundRecipe wardrobeClose() {
    return effect("door/wardrobe_close", plain, rooms::timber, [](Random& dice) {
        return mix({{0, 0.3f, creak(dice, wood(330, 0.08f), 0.35f, {280, 200, 70})},
                    {0.4f, 1, slam(dice, wood(120, 0.28f))},
                    {0.45f, 0.1f, rattle(dice, metal(1300, 0.25f), 0.35f, 11)}});
    });
}

SoundRecipe oldWardrobeOpen() {
    return effect("door/old_wardrobe_open", plain, rooms::cellar, [](Random& dice) {
        // One jolt frees both leaves. The creaks then start 80 ms apart on different bodies, so
        // the ear can tell two hinges.
        return mix({{0, 1, slam(dice, wood(150, 0.16f))},
                    {0.04f, 0.7f, creak(dice, wood(240, 0.1f), 0.6f, {60, 260, 170})},
                    {0.12f, 0.5f, creak(dice, wood(290, 0.1f), 0.55f, {110, 330, 240})}});
    });
}

SoundRecipe oldWardrobeClose() {
    return effect("door/old_wardrobe_close", plain, rooms::cellar, [](Random& dice) {
        // The leaves knock home 90 ms apart at 95 and 108; at the same moment and pitch they would
        // merge into one door.
        return mix({{0, 0.4f, creak(dice, wood(240, 0.1f), 0.55f, {200, 150, 50})},
                    {0.56f, 1, slam(dice, wood(95, 0.3f))},
                    {0.65f, 0.8f, slam(dice, wood(108, 0.3f))}});
    });
}

SoundRecipe fridgeDoor() {
    return effect("door/fridge_door", soft, rooms::timber, [](Random& dice) {
        // The order latch, seal, bottles, knock has to pass for opening and for closing, since one
        // recipe serves both.
        return mix({{0, 0.8f, latch(dice, 620)},
                    {0.05f, 1, thud(dice, 95, 0.16f)},
                    {0.05f, 0.4f, air(dice, 0.16f, {500, 1700}, 2, {1, 0.5f, 0})},
                    {0.14f, 0.35f, rattle(dice, glass(1250, 0.25f), 0.35f, 13)},
                    {0.42f, 0.5f, strike(dice, metal(130, 0.15f), 0.35f)}});
    });
}

SoundRecipe kitchenCabinetDoor() {
    return effect("door/kitchen_cabinet_door", soft, rooms::timber, [](Random& dice) {
        return mix({{0, 1, strike(dice, wood(330, 0.08f), 0.85f)},
                    {0.04f, 0.45f, creak(dice, wood(560, 0.04f), 0.33f, {300, 640, 420})},
                    {0.42f, 0.6f, strike(dice, wood(205, 0.11f), 0.6f)}});
    });
}

SoundRecipe glassCabinetDoor() {
    return effect("door/glass_cabinet_door", soft, rooms::timber, [](Random& dice) {
        return mix({{0, 0.8f, latch(dice, 2300)},
                    {0.08f, 0.45f, creak(dice, metal(950, 0.05f), 0.7f, {520, 980, 1150, 700})},
                    {0.06f, 0.5f, rattle(dice, glass(780, 0.2f), 0.8f, {30, 10, 22}, {1, 0.2f, 0.2f, 0.7f})},
                    {0.86f, 0.5f, strike(dice, wood(280, 0.08f), 0.55f)}});
    });
}

SoundRecipe drawerOut() {
    return effect("door/drawer_out", soft, rooms::timber, [](Random& dice) {
        // The runners scrape until 0.38 s, the drawer hits its stop at 0.39 s, and the contents
        // slide 10 ms later because they keep moving. `drawerIn` has the same sequence with a slam
        // for the stop.
        return mix({{0, 0.7f, scrape(dice, wood(230, 0.06f), 0.38f, {0.5f, 1, 0.9f, 0.6f})},
                    {0, 0.3f, creak(dice, wood(310, 0.05f), 0.3f, {45, 90})},
                    {0.39f, 1, strike(dice, wood(200, 0.1f))},
                    {0.4f, 0.25f, jingle(dice, 0.16f, 1900)}});
    });
}

SoundRecipe drawerIn() {
    return effect("door/drawer_in", soft, rooms::timber, [](Random& dice) {
        return mix({{0, 0.5f, scrape(dice, wood(185, 0.06f), 0.37f, {0.3f, 0.8f, 1})},
                    {0.38f, 1, slam(dice, wood(150, 0.13f))},
                    {0.4f, 0.15f, jingle(dice, 0.12f, 2200)}});
    });
}

SoundRecipe lockerBang() {
    return effect("door/locker_bang", loud, rooms::cellar, [](Random& dice) {
        // The door creaks until 0.29 s and bangs at 0.3 s. The long creak from 0.55 s is the door
        // swinging after the bang, down to 60 as it comes to rest.
        return mix({{0, 0.5f, latch(dice, 950)},
                    {0.07f, 0.3f, creak(dice, metal(420, 0.12f), 0.22f, {250, 620})},
                    {0.3f, 1, slam(dice, metal(128, 0.7f), 0.85f)},
                    {0.55f, 0.3f, creak(dice, metal(420, 0.12f), 0.8f, {480, 260, 330, 60})}});
    });
}

SoundRecipe lockerOpen() {
    return effect("door/locker_open", plain, rooms::cellar, [](Random& dice) {
        return mix({{0, 1, latch(dice, 1050)},
                    {0.06f, 0.5f, strike(dice, metal(150, 0.4f), 0.5f)},
                    {0.1f, 0.6f, creak(dice, metal(400, 0.12f), 0.6f, {180, 540, 420})}});
    });
}

SoundRecipe bootOpen() {
    return effect("door/boot_open", plain, rooms::cellar, [](Random& dice) {
        return mix({{0, 1, latch(dice, 680)},
                    {0.07f, 0.7f, strike(dice, metal(105, 0.35f), 0.45f)},
                    {0.15f, 0.5f, creak(dice, metal(260, 0.2f), 0.75f, {40, 130, 240, 170})}});
    });
}

SoundRecipe bootClose() {
    return effect("door/boot_close", plain, rooms::cellar, [](Random& dice) {
        // The hinges stop at 0.7 s and the lid lands at 0.85 s, together with its catch. The short
        // silence between is the lid falling freely.
        return mix({{0, 0.2f, creak(dice, metal(260, 0.2f), 0.7f, {200, 120, 50})},
                    {0.85f, 1, slam(dice, metal(88, 0.35f), 0.6f)},
                    {0.85f, 0.4f, latch(dice, 640)}});
    });
}

SoundRecipe bootLocked() {
    return effect("door/boot_locked", plain, rooms::cellar, [](Random& dice) {
        // Nothing creaks, since the lid never moves: the button clicks, and the lid and its lock
        // only shake in place.
        return mix({{0, 1, latch(dice, 760)},
                    {0.12f, 0.7f, ratchet(dice, metal(115, 0.18f), 0.3f, 8)},
                    {0.14f, 0.3f, rattle(dice, metal(900, 0.06f), 0.3f, 18)}});
    });
}

SoundRecipe bonnetOpen() {
    return effect("door/bonnet_open", plain, rooms::cellar, [](Random& dice) {
        // The last strike comes at 0.88 s, just after the hinge has stopped at 0.82 s, so it reads
        // as the stay taking the weight.
        return mix({{0, 1, strike(dice, metal(175, 0.4f), 0.8f)},
                    {0.12f, 0.5f, creak(dice, metal(330, 0.25f), 0.7f, {170, 390, 310, 460})},
                    {0.88f, 0.5f, strike(dice, metal(540, 0.4f))}});
    });
}

SoundRecipe bonnetClose() {
    return effect("door/bonnet_close", loud, rooms::cellar, [](Random& dice) {
        // The creak ends at 0.6 s, and a quarter of a second of quiet precedes the slam at 0.85 s,
        // as the bonnet is let go.
        return mix({{0, 0.2f, creak(dice, metal(330, 0.25f), 0.6f, {400, 260, 150})},
                    {0.85f, 1, slam(dice, metal(108, 0.55f), 0.75f)}});
    });
}

}  // namespace art::sounds
