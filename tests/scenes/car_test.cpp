/*
 * Takes the car from a wreck to an escape, mostly through the pilot's touches, and checks the
 * sensors, hints and endings met on the way. The Car fixture starts a whole game in practice with
 * the player standing beside the car; its mechanic does the handling, while the tests read the
 * outcome from the game's state and from what the scene shows. CarAndVorma starts from a
 * roadworthy car on normal and moves the antagonist into its path. Spots are given in the car's
 * own frame, so they hold wherever the car stands.
 */
#include "driving/car.h"

#include "daycycle/game_over.h"
#include "daycycle/morning.h"
#include "house/car/fuel.h"
#include "house/car/readiness.h"
#include "house/car/sensors.h"
#include "player/items/inventory.h"
#include "playing/game.h"
#include "scenes/films/game_over.h"
#include "scenes/items/items.h"

using namespace house;
using player::Item;

namespace {

class Car : public ::testing::Test {
protected:
    explicit Car(Difficulty difficulty = Difficulty::practice) : game({{keys::difficulty, int(difficulty)}}) {
        // The endings change to the menu, so a scene of that name has to exist; an empty one will
        // do.
        game.defineScene(std::string(sceneNames::menu), [](Scene&) {});
        game.parts().player.body->setPose(scenes::standingOn(beside({-3.5f, 0, 3})));
        game.run(0.1_s);
    }

    // Worked out afresh at each call, so after a drive the same spot means another place in the
    // house.
    Pose beside(Vec3 spot) const { return car.car->pose() * Pose{spot}; }
    bool shows(std::string_view name) { return game.scene().findByName(name) != nullptr; }
    /// For the tests that are about driving.
    void makeRoadworthy() {
        // Sets the outcome of the repairs directly. The screws are a count beside the flags, and
        // the engine stays dead without them.
        state.batteryOK = state.topplockOK = state.sparkplugOK = state.fuelOK = true;
        state.topplocksskruvar = checkTheCar::headScrews;
        game.give(Item::carKey);
    }
    void openThePort() {
        // This puts another key in his hands after any car key, so tests that drive off afterwards
        // give the car key again.
        game.give(Item::hanglockKey);
        ASSERT_TRUE(mechanic.openPort());
    }
    void getOut() {
        ASSERT_TRUE(game.pilot.press("CarButton"));
        game.run(0.1_s);
    }
    /// The hint that a turn of the key brings.
    std::string_view complaint() {
        // "none" also covers a failure to get in, and after a successful start he is left sitting
        // in the car.
        if (!mechanic.getIn() || mechanic.startEngine()) return "none";
        // Both hints are read at once, before the three seconds pass.
        const bool dead = state.canNotStartCarText->isOn(), keyless = state.needCarKeyText->isOn();
        game.run(3_s);
        getOut();
        // Exactly one hint may be on; equal values mean that both or neither showed.
        return dead == keyless ? "both or neither" : dead ? "dead" : "no key";
    }

    // Declared before the members below, which are bound to its parts as they are initialised.
    Game game;
    const scenes::CarParts& car = game.parts().car;
    driving::Mechanic mechanic{game.pilot, car};
    checkTheCar& state = game.parts().gameController->get<checkTheCar>();
    carFrontSensor& front = game.scene().named("CarSensorFront").get<carFrontSensor>();
};

class CarAndVorma : public Car {
protected:
    // In practice she neither sees nor strikes, so these tests need a harder setting.
    CarAndVorma() : Car(Difficulty::normal) { makeRoadworthy(); }

    void bringHerTo(Vec3 spot) {
        brain.self().setActive(false);
        brain.self().setPose(beside(spot));
        brain.self().setActive(true);
    }

    antagonist::EnemyAIVorma& brain = *game.parts().vorma.brain;
};

TEST_F(Car, IsMendedFuelledAndDrivenThroughTheWall) {
    // Set beforehand so that the last check can tell that the escape cleared it.
    game.settings().set(keys::teddyInCradle, 1);
    game.give(Item::carbattery);
    ASSERT_TRUE(mechanic.fitBattery());
    game.give(Item::sparkplug);
    ASSERT_TRUE(mechanic.fitSparkPlug());
    game.give(Item::topplock);
    ASSERT_TRUE(mechanic.fitCylinderHead());
    game.give(Item::gascan);
    ASSERT_TRUE(mechanic.fillTank());
    // He has no car key yet either, so this also shows that a dead engine is reported before a
    // missing key.
    EXPECT_EQ(complaint(), "dead") << "the screws are loose";
    game.give(Item::wrench);
    ASSERT_TRUE(mechanic.tightenScrews());
    EXPECT_EQ(complaint(), "no key");
    openThePort();

    game.give(Item::carKey);
    ASSERT_TRUE(mechanic.driveAway());
    EXPECT_TRUE(shows("EscapeCamNoVorma"));
    EXPECT_FALSE(car.bonnet || car.bootLid);
    EXPECT_TRUE(game.runUntil([&] { return shows("CarEndText"); }, 9_s));
    EXPECT_TRUE(game.runUntil([&] { return game.sceneName() == sceneNames::menu; }, 6_s));
    EXPECT_EQ(game.settings().get(keys::teddyInCradle), 0);
}

TEST_F(Car, TheTankKeepsWhatWasPouredAndTakesTenSeconds) {
    const auto& fuel = game.scene().named("FuelFiller").get<fillingFuel>();
    ASSERT_TRUE(game.pilot.walkTo(beside({2.6f, 0, -2.85f}).position) && game.pilot.lookAt(car.filler->position()));
    EXPECT_FALSE(shows("FillFuelButton"));
    EXPECT_TRUE(shows("PickUpButton"));

    game.give(Item::gascan);
    game.run(0.1_s);
    // Four of the ten seconds fill 4 / 10 = 0.4 of the bar.
    ASSERT_TRUE(game.pilot.hold("FillFuelButton", 4));
    // Looking away from the filler must hide the meter and stop the sound, yet leave the bar where
    // it was.
    ASSERT_TRUE(game.pilot.lookAt(beside({2, 0, -2}).position));
    EXPECT_FALSE(shows("FuelMeter") || shows("FillingGasSound") || state.fuelOK);
    EXPECT_NEAR(fuel.fillFuealBar->fillAmount(), 0.4f, 0.01f);
}

TEST_F(Car, TheClosedPortStopsItAndCostsTheWallNothing) {
    makeRoadworthy();
    ASSERT_TRUE(mechanic.getIn() && mechanic.startEngine());
    EXPECT_FALSE(shows("ForwardButton"));
    ASSERT_TRUE(mechanic.drive() && mechanic.drive());
    EXPECT_TRUE(shows("OpenPortFirstText"));
    ASSERT_TRUE(mechanic.drive() && mechanic.drive());
    EXPECT_FALSE(shows("OpenPortFirstText"));
    // Runs against the closed port must not count as hits on the wall, or they would bring it
    // nearer to breaking.
    EXPECT_EQ(front.hitGaragedoorCounter, 0);

    getOut();
    EXPECT_FALSE(shows("EngineOnSound") || shows("ReverseButton"));
    openThePort();
    game.give(Item::carKey);
    EXPECT_TRUE(mechanic.driveAway());
}

TEST_F(Car, WhatLiesInTheBootAndTheGloveCompartmentCanBeTakenOnceTheyAreOpen) {
    // Reports whether the button could be pressed, which is how a closed lid shows itself. It aims
    // at the middle of the collider, since an item's origin may lie at its edge.
    const auto take = [&](const SceneObject& item) {
        const bool pressed =
            game.pilot.lookAt(item.get<Collider>().bounds().centre()) && game.pilot.press("PickUpButton");
        game.run(0.2_s);
        return pressed;
    };
    // The two finds depend on each other: the boot stays shut until the key from the glove
    // compartment is in his hand, and the battery is out of reach until the boot is open.
    const SceneObject& key = scenes::layItem(*car.gloveSpot, Item::carKey);
    const SceneObject& battery = scenes::layItem(*car.bootSpot, Item::carbattery);
    EXPECT_FALSE(mechanic.openBoot());
    EXPECT_FALSE(take(battery));
    ASSERT_TRUE(mechanic.openGloveCompartment());
    ASSERT_TRUE(take(key));
    ASSERT_TRUE(mechanic.openBoot());
    ASSERT_TRUE(take(battery));
    EXPECT_TRUE(game.parts().gameController->get<player::InventoryController>().holds(Item::carbattery));
}

TEST_F(Car, TheBumperDropsAtATouchAndIsClearedAway) {
    // Two legs, so that he goes round the corner of the car and ends in front of the bumper.
    ASSERT_TRUE(game.pilot.walkTo(beside({-3, 0, 6}).position) && game.pilot.walkTo(beside({0, 0, 6}).position));
    ASSERT_EQ(car.bumper->parent(), &*car.car);
    // Unchecked, because the bumper is in the way and touching it is all that matters.
    game.pilot.stepTo(beside({0, 0, 4}).position);
    game.run(2_s);
    EXPECT_LT(car.bumper->position().y, beside({0, 0.3f, 0}).position.y);
    // The reference turns empty once the bumper has been destroyed.
    EXPECT_TRUE(game.runUntil([&] { return !car.bumper; }, 30_s));
}

TEST_F(CarAndVorma, SheDragsHimFromAStandingCarAndHeCanStillDriveAwayNextDay) {
    ASSERT_TRUE(mechanic.getIn() && mechanic.startEngine() && mechanic.drive());
    bringHerTo({4.5f, 0, 9});
    ASSERT_TRUE(game.runUntil([&] { return shows("Player"); }, 20_s));
    EXPECT_FALSE(shows("EngineOnSound") || shows("ForwardButton") || shows("InCar"));

    const auto& days = game.parts().gameController->get<daycycle::startNewDay>();
    ASSERT_TRUE(game.runUntil([&] { return days.daysCounter == 2 && shows("JoystickParent"); }, 40_s));
    // Nothing is mended again on the second day: the repairs have to outlast the night, and just
    // the car key is replaced.
    game.parts().player.body->setPose(scenes::standingOn(beside({-3.5f, 0, 3})));
    bringHerTo({-10, 18, 0});
    // With her brain off she cannot drag him out a second time.
    brain.setEnabled(false);
    openThePort();
    game.give(Item::carKey);
    ASSERT_TRUE(mechanic.driveAway());
    EXPECT_TRUE(shows("EscapeCam"));
}

TEST_F(CarAndVorma, ItKnocksHerOutOnlyOnce) {
    ASSERT_TRUE(mechanic.getIn() && mechanic.startEngine() && mechanic.drive());
    // Her brain is stopped so that the flag is left for the test to read.
    brain.setEnabled(false);
    for (const bool first : {true, false}) {
        bringHerTo({0.5f, 0, 10});
        ASSERT_TRUE(mechanic.drive());
        // Reads the flag and clears it, so the second round starts from false and would show a
        // second knock. She is put back on the same spot both times.
        EXPECT_EQ(std::exchange(brain.hitByCar, false), first);
        ASSERT_TRUE(mechanic.drive());
    }
}

TEST_F(CarAndVorma, SheCanRunHimDownAtTheEndWithWhatIsLeftOfTheCar) {
    // Copied before the car moves, to compare with later.
    const Vec3 parked = car.car->position();
    ASSERT_TRUE(mechanic.getIn() && mechanic.startEngine() && mechanic.drive() && mechanic.drive());
    getOut();
    game.settings().set(keys::nextGameOverScene, 1);
    scenes::loseLastDay(game);
    game.run(8_s);
    EXPECT_TRUE(isNear(car.car->position(), parked));
    EXPECT_TRUE(shows("VormaInCar"));
    // By now 21 seconds of the ending have passed, and the car has had time to move among its
    // sensors.
    game.run(13_s);
    EXPECT_FALSE(shows("ForwardButton") || shows("ReverseButton")) << "a sensor answered";
    EXPECT_TRUE(game.runUntil([&] { return game.sceneName() == sceneNames::menu; }, 12_s));
}

}  // namespace
