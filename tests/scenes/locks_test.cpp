/*
 * Plays the whole house through its pilot to check the exit door, the set of locks it carries on
 * each difficulty, and the boxes and rooms with keys of their own. LockedHouse is the shared base
 * of the tests: it starts a game, puts the player before a lock with an item in his hand and
 * presses the pick-up button for him. Two tests work the locks that way, one after another in a
 * single game, so each step starts from what the last one left. The test of the difficulties
 * instead writes the door's flags and starts its opening routine directly.
 */
#include <gtest/gtest.h>

#include "house/exit/exit_door.h"
#include "platform/physics/physics_body.h"
#include "platform/render/mesh_renderer.h"
#include "player/items/item_table.h"
#include "player/items/pick_up.h"
#include "playing/game.h"

using namespace common;
using house::CheckExitDoor;
using player::Item;

namespace {

class LockedHouse : public Game {
public:
    explicit LockedHouse(Difficulty difficulty, bool extraLocks = false)
        : Game({{keys::difficulty, int(difficulty)}, {keys::extraLocks, extraLocks}}) {
        // The ending is an empty scene here, so the game can change to it after the win with
        // nothing to build.
        defineScene(std::string(sceneNames::ending), [](Scene&) {});
    }

    // These references are bound once the Game base is built, and they hold only as long as this
    // house does.
    const scenes::LockParts& locks = parts().locks;
    CheckExitDoor& door = parts().gameController->get<CheckExitDoor>();
    player::PickUp& hands = parts().player.body->get<player::PickUp>();

    /// Stands before `point`, which faces as `object` does, and presses with that item in his hand.
    void useAt(Vec3 point, const SceneObject& object, std::optional<Item> item) {
        Vec3 floor = point + object.forward() * 2.6f;
        // Storeys are 6 apart, so the height is rounded down to the floor below the point: 7.5
        // gives 6, and -4.5 gives -6 in the cellar.
        floor.y = std::floor(point.y / 6) * 6;
        standAt(floor);
        if (item) give(*item);
        run(0.8_s);  // What he held falls out of the way.
        // If the look fails, the press is skipped. The failure is recorded but the test goes on,
        // so later checks may fail as a result of it.
        EXPECT_TRUE(pilot.lookAt(point) && pilot.press("PickUpButton")) << "nothing offered at " << object.name();
        pilot.wait(0.1_s);
    }

    // Without an item nothing new is given, and he works with whatever is still in his hand, as on
    // the second cable and the second plank.
    void use(const SceneObject& target, std::optional<Item> item = {}) {
        useAt(target.get<Collider>().bounds().centre(), target, item);
    }

    /// True if the key let him out.
    bool turnKey() {
        useAt(locks.keyhole, *locks.exitDoor, Item::exitKey);
        // Exactly one of the two must hold: either he is let out, or the text that the door cannot
        // be opened yet is showing.
        EXPECT_NE(hands.playerTaken, door.CantopenDoorYetText->isOn());
        return hands.playerTaken;
    }

    /// What the player's look finds from a few steps before `spot`, in front of the box that `door` closes. A spot on
    /// the floor of a box lies across it.
    bool canSee(const Pose& spot, const SceneObject& door) {
        const Vec3 target = spot.apply({0, 0.1f, 0});
        // The facing is that of the door's parent, so the eye's place does not depend on how far
        // the door itself has swung.
        Vec3 eye = target + door.parent()->forward() * 3.0f;
        eye.y = std::floor(target.y / 6) * 6 + 2.5f;
        // The player's own layer is left out, so his body cannot block the line. A clear line
        // counts as seeing the spot, and so does one that first meets an item.
        const auto hit = physics().linecast(eye, target, ~layerBit(layers::player));
        return !hit || player::itemTagged(hit->collider->tag());
    }
};

TEST(ExitDoor, EveryLockComesOffByHandAndTheKeyEndsTheGame) {
    LockedHouse game(Difficulty::practice, true);
    const auto& locks = game.locks;
    EXPECT_FALSE(game.door.VormaBone->isActive());
    EXPECT_FALSE(game.door.Vorma->get<Collider>().enabled());

    game.use(*locks.hallCable, Item::avbitare);
    game.use(*locks.cellarCable);
    for (const auto& lamp : {game.hands.LampaDoor1, game.hands.LampaDoor2}) {
        EXPECT_EQ(lamp->get<MeshRenderer>().material().color, Color(0, 1, 0, 1));
    }
    game.use(*locks.planks[1], Item::hammare);
    game.run(3_s);
    game.use(*locks.planks[0]);
    game.run(3_s);
    game.use(*locks.barPadlock, Item::hanglockKey);
    game.run(2_s);
    game.use(*locks.codePadlock, Item::padlockCode);
    game.use(*locks.batteryLock, Item::battery);
    game.use(*locks.lockMotor);
    EXPECT_TRUE(game.hands.NeedFindSwitchText->isOn());
    EXPECT_FALSE(game.turnKey());

    // Each must have come down flat: its lowest point within 0.2 of the ground floor, its highest
    // below 1.2.
    for (const auto& fallen : {locks.planks[0], locks.barPadlock, locks.codePadlock, game.hands.Bom}) {
        const Bounds lying = fallen->get<Collider>().bounds();
        EXPECT_NEAR(lying.min.y, 0, 0.2f) << fallen->name();
        EXPECT_LT(lying.max.y, 1.2f) << fallen->name();
    }
    EXPECT_LT(locks.planks[1]->get<Collider>().bounds().size().x, 1) << "it should hang beside the door";

    // The lever is behind the yard's four-screw plate.
    for (const char* screw : {"screwout1", "screwout2", "screwout3", "screwout4"}) {
        game.use(*game.scene().findAllByTag(screw).at(0), Item::screwdriver);
    }
    game.run(3_s);
    game.use(*locks.lever);
    // Two cables, two planks, the bar padlock, the code padlock, the battery lock and the motor
    // with its lever make eight.
    EXPECT_EQ(game.door.counter, 8);
    ASSERT_TRUE(game.turnKey());
    game.run(0.1_s);
    EXPECT_EQ(game.door.blackScreenTexture->opacity(), 1);
    EXPECT_TRUE(game.door.blackScreenTexture->self().isActive());
    EXPECT_FALSE(game.door.joystick->isOn());
    // The house must still be there about 4.6 s after the key has worked, and the ending by about
    // 5.1 s.
    game.run(4.5_s);
    EXPECT_EQ(game.sceneName(), sceneNames::house);
    game.run(0.5_s);
    EXPECT_EQ(game.sceneName(), sceneNames::ending);
}

/// The last two are what a damaged settings file may hold, and are played as normal.
TEST(ExitDoor, CarriesAndDemandsTheLocksOfItsDifficulty) {
    using enum Difficulty;
    constexpr struct {
        Difficulty difficulty;
        bool setting;
        int extras;  ///< of the code padlock, the battery lock and the motor, in that order
    } cases[] = {{easy, false, 0},     {easy, true, 3},           {normal, false, 1},
                 {hard, false, 2},     {hard, true, 3},           {extreme, false, 3},
                 {practice, false, 1}, {Difficulty(7), false, 1}, {Difficulty(-1), true, 3}};
    for (const auto& [difficulty, setting, extras] : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << int(difficulty) << ", setting " << setting);
        LockedHouse game(difficulty, setting);
        CheckExitDoor& door = game.door;
        const auto shown = [](const auto& all) {
            return std::ranges::count_if(all, [](auto& it) { return it->isOn(); });
        };
        EXPECT_EQ(door.extraLock->isOn(), extras >= 1);
        EXPECT_EQ(door.extraLockHard->isOn(), extras >= 2);
        EXPECT_EQ(door.extraLockExtreme->isOn(), extras >= 3);
        // The bool compares as 0 or 1, so one variant shows where the lock is due and none where
        // it is not. A second one showing would fail too.
        EXPECT_EQ(shown(door.padlockCodePL), extras >= 1);
        EXPECT_EQ(shown(door.battery), extras >= 2);
        EXPECT_EQ(door.padlockCodePL.at(game.settings().get(keys::itemLayout) % 5)->isOn(), extras >= 1);

        std::vector<bool*> needed{&door.lampa1ok,     &door.lampa2ok,     &door.planka1Bort,   &door.planka2Bort,
                                  &door.hangLockBort, &door.DpadlockBort, &door.batteryLockOk, &door.extremeLockOk};
        // The first five flags are needed on every difficulty and the extras follow in the order
        // of the table, so cutting the list leaves the right set: hard without the setting keeps 5
        // + 2 = 7.
        needed.resize(5 + extras);
        for (bool* lock : needed) *lock = true;
        // One flag at a time is cleared and set again, which proves that each lock alone holds the
        // door. The full set comes last, because success marks him as taken.
        for (bool* lock : needed) {
            *lock = false;
            door.startRoutine(door.openExitdoor());
            EXPECT_FALSE(game.hands.playerTaken);
            *lock = true;
        }
        door.startRoutine(door.openExitdoor());
        EXPECT_TRUE(game.hands.playerTaken);
    }
}

TEST(KeyedLocks, EachKeepsWhatItGuardsUntilItsKeyIsUsed) {
    LockedHouse game(Difficulty::practice);
    const auto& locks = game.locks;
    const auto& spots = locks.spots;
    const std::pair<Pose, const SceneObject*> inside[] = {{spots.safeShelf, &*locks.safeDoor},
                                                          {spots.safeFloor, &*locks.safeDoor},
                                                          {spots.weaponShelf, &*locks.weaponCabinetDoor},
                                                          {spots.weaponCabinetFloor, &*locks.weaponCabinetDoor}};
    // Checked before any key is used: a spot in view here would make the same look after opening
    // prove nothing.
    for (const auto& [spot, door] : inside) EXPECT_FALSE(game.canSee(spot, *door));
    game.use(*locks.safeDoor, Item::safeKey);
    game.use(*locks.weaponCabinetDoor, Item::weaponKey);
    game.run(3_s);
    for (const auto& [spot, door] : inside) EXPECT_TRUE(game.canSee(spot, *door)) << spot.position.y;

    const auto walksThrough = [&](scenes::Way way) {
        const scenes::Opening& doorway = scenes::opening(way);
        // The door gets time to move aside before he walks. Reaching a point 2 beyond the doorway
        // is not enough; the game must also place him in the room it leads to.
        game.run(3_s);
        return game.pilot.walkTo(doorway.faceIn(doorway.to).apply({0, 0, 2})) && game.room() == doorway.to;
    };
    game.use(*locks.playhousePadlock, Item::playhouseKey);
    EXPECT_TRUE(walksThrough(scenes::Way::playhouseDoor));
    game.use(*locks.specialLock, Item::specialkey);
    EXPECT_TRUE(walksThrough(scenes::Way::spiderDoor));
}

}  // namespace
