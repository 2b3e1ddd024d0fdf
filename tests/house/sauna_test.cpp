/*
 * Plays the sauna trap through in the real house: heater switch, steam, door, bar and the
 * antagonist shut inside. The fixture puts the player in the workshop and offers helpers that use
 * the switch or the bar and measure game time until something happens. On practice the tests look
 * at the room itself; on normal she is placed inside first, and the tests follow her timers, the
 * door's tag and the bar together. Lowering the bar starts the count for the door, and the heater
 * must be on as well for her to be put down.
 */
#include "house/traps/sauna.h"

#include "antagonist/gone_notice.h"
#include "antagonist/noise.h"
#include "antagonist/vorma.h"
#include "art/mechanisms/sauna.h"
#include "art/sounds/sauna.h"
#include "daycycle/morning.h"
#include "platform/physics/physics_body.h"
#include "platform/render/particle_system.h"
#include "playing/game.h"

using antagonist::EnemyAIVorma;
using namespace common;
using namespace scenes;

namespace {

/// The real house, with the player in the workshop before the sauna's door, the heater's switch and the bar.
class Sauna : public testing::Test {
protected:
    /// Off practice she is put in the sauna first, for she begins the day in the workshop.
    explicit Sauna(Difficulty difficulty = Difficulty::practice) : game({{keys::difficulty, int(difficulty)}}) {
        if (difficulty != Difficulty::practice) game.putVormaAt(inside().toWorld({5, 0, 3.2f}));
        game.standAt(workshop().toWorld({2.5f, 0, 4.3f}));
    }

    const Room& workshop() const { return game.parts().house.building.room(RoomId::workshop); }
    const Room& inside() const { return game.parts().house.building.room(RoomId::sauna); }
    SceneObject& door() const { return *game.parts().house.doors.at(Way::saunaDoor); }
    // Taken from the collider's present bounds, so it follows the leaf when the door has swung.
    Vec3 leafMiddle() const { return door().get<BoxCollider>().bounds().centre(); }

    [[nodiscard]] bool useSwitch() { return game.pilot.use(sauna.heaterSwitch->pose().apply({0, 0, 0.27f})); }
    [[nodiscard]] bool useBar() {
        using namespace art::sauna;
        // Aims at the front face of the bar, halfway along what remains without its tail. A length
        // of 2 with a tail of 0.4 would give a point 0.8 along it.
        return game.pilot.use(sauna.bar->pose().apply({(barLength - barTail) / 2, 0, barOffWall + barSection.z / 2}));
    }
    /// Lowers it, and waits until it is down.
    void barDoor() {
        // A failed ASSERT leaves this helper but not the test that called it, which then carries
        // on.
        ASSERT_TRUE(useBar());
        ASSERT_TRUE(game.runUntil([&] { return sauna.bar->tag() == house::sauna::barLowered; }, 1.5_s));
    }

    /// Until `condition` holds, she is kept standing where she is, as if she had nowhere better to go.
    [[nodiscard]] bool holdHerUntil(const std::function<bool()>& condition, float atMost) {
        const Vec3 place = her.self().position();
        // Her position is put back each time before the condition is tested, so she can't drift
        // towards a door or the player while time passes.
        return game.runUntil([&] { return her.self().setPosition(place), condition(); }, atMost);
    }
    void holdHer(float seconds) {
        // The condition is never met, so the whole time runs out; the false result is expected and
        // dropped.
        static_cast<void>(holdHerUntil([] { return false; }, seconds));
    }
    float secondsUntil(const std::function<bool()>& condition, float atMost, bool holdingHer = false) {
        const double start = game.clock().gameTime();
        // EXPECT rather than ASSERT, since the function must return a value; after a timeout that
        // value is roughly the limit.
        EXPECT_TRUE(holdingHer ? holdHerUntil(condition, atMost) : game.runUntil(condition, atMost));
        return float(game.clock().gameTime() - start);
    }

    Game game;
    // This and the next member are taken from the game, so they must be declared after it.
    const SaunaParts& sauna = game.parts().sauna;
    EnemyAIVorma& her = *game.parts().vorma.brain;
};

/// On normal, where she walks and can be put down.
class SaunaWithHer : public Sauna {
protected:
    SaunaWithHer() : Sauna(Difficulty::normal) {}
};

TEST_F(Sauna, InsideThePlayerCountsAsHidingAndOutsideNoLonger) {
    ASSERT_TRUE(game.pilot.walkTo(inside().toWorld({4.5f, 0, 3})));
    EXPECT_EQ(game.room(), RoomId::sauna);
    EXPECT_TRUE(her.playerHiding);
    ASSERT_TRUE(game.pilot.walkTo(workshop().toWorld({6, 0, 5})));
    EXPECT_FALSE(her.playerHiding);
}

TEST_F(Sauna, TheSwitchHeatsItFillsItWithSteamAndTheSteamIsShownOnlyNearIt) {
    EXPECT_TRUE(sauna.steamHolder->isOn());  // he has come into the workshop
    ASSERT_TRUE(useSwitch());
    game.run(0.5_s);
    EXPECT_EQ(sauna.heaterSwitch->tag(), house::sauna::heaterOn);
    EXPECT_TRUE(her.bastuswitchOn);
    EXPECT_TRUE(sauna.steam->get<ParticleSystem>().emission);
    EXPECT_TRUE(sauna.aglow->isOn());
    EXPECT_TRUE(sauna.heaterSwitch->findDescendant("PilotLamp")->isOn());
    EXPECT_EQ(timesSounding(game, art::sounds::steamHiss()), 1);
    game.run(3_s);
    EXPECT_GT(sauna.steam->get<ParticleSystem>().particles().size(), 20u);

    ASSERT_TRUE(game.pilot.walkTo(planOf(RoomId::cellarStairs).bounds().centre()));
    // Leaving the workshop hides the holder of the steam but does not turn off the heater.
    EXPECT_FALSE(sauna.steamHolder->isOn());
    ASSERT_TRUE(game.pilot.walkTo(workshop().toWorld({2.5f, 0, 4.3f})));
    EXPECT_TRUE(sauna.steamHolder->isOn());

    // Set low so that the reset can be seen: switching off puts the full count back, which is 20
    // on practice, while on normal it is 15.
    her.bastuTimer = 3;
    ASSERT_TRUE(useSwitch());
    game.run(0.5_s);
    EXPECT_EQ(sauna.heaterSwitch->tag(), house::sauna::heaterOff);
    EXPECT_FALSE(her.bastuswitchOn || sauna.steam->get<ParticleSystem>().emission);
    EXPECT_EQ(her.bastuTimer, 20);
    EXPECT_FALSE(sauna.aglow->isOn());
    EXPECT_EQ(timesSounding(game, art::sounds::steamHiss()), 0);
}

TEST_F(Sauna, RaisedTheBarIsOutOfTheWayOfTheDoor) {
    ASSERT_TRUE(game.pilot.use(leafMiddle()));
    ASSERT_TRUE(game.runUntil([&] { return door().tag() == "innerdoorOpen"; }, 2));
    game.run(1_s);
    EXPECT_EQ(sauna.bar->tag(), house::sauna::barRaised);
    EXPECT_TRUE(sauna.bar->get<PhysicsBody>().isKinematic());
    // The door now stands open, so the bar has nothing to lie across and the attempt must fail.
    EXPECT_FALSE(useBar()) << "the bar is lowered only across a shut door";
}

TEST_F(SaunaWithHer, HeatedAndBarredItPutsHerDownInFifteenSeconds) {
    EXPECT_TRUE(her.vormaInBastu);
    barDoor();
    EXPECT_EQ(door().tag(), "bastudoorLocked");
    const SceneObject* called = game.scene().findByName(antagonist::liveMarker);
    ASSERT_TRUE(called) << "the bar is heard inside";
    // The marker is raised by one unit, so that a position right at floor level still falls within
    // the room's bounds.
    EXPECT_TRUE(planOf(RoomId::sauna).bounds().contains(called->position() + axis::up));
    ASSERT_TRUE(useSwitch());
    EXPECT_NEAR(secondsUntil([&] { return her.bastuKilled; }, 20), 15, 0.2f);
    EXPECT_FALSE(her.vormaInBastu);
    EXPECT_EQ(door().tag(), "bastudoorLocked");
    // A second wait, counted from the moment she is put down: her vanishing figure stays for about
    // 3 seconds.
    EXPECT_NEAR(secondsUntil([&] { return !her.vormaDisaper->isOn(); }, 5), 3, 0.1f);
    EXPECT_TRUE(her.vormaGoneNormalText1->get<antagonist::VormaGoneText>().textOnOff);
}

TEST_F(SaunaWithHer, ACaptureLeavesTheHeaterOnAndItsSteamShowsAgainWhenHeComesDown) {
    ASSERT_TRUE(useSwitch());
    SceneObject& body = *game.parts().player.body;
    // Places her 1.4 behind his back and turned the same way as he is, so that she faces him and
    // the capture follows.
    her.self().setPosition(game.pilot.feet() - body.forward() * 1.4f);
    her.self().setRotation(body.rotation());
    const auto& days = game.parts().gameController->get<daycycle::startNewDay>();
    ASSERT_TRUE(game.runUntil([&] { return days.daysCounter == 2; }, 20_s));
    // The new day has really begun once both he and she are active again; before that the state of
    // the sauna would be read too early.
    ASSERT_TRUE(game.runUntil([&] { return body.isOn() && her.enabled(); }, 25_s));
    // He wakes away from the workshop, so the holder is off while the heater, emission and glow
    // behind it stay on.
    EXPECT_FALSE(sauna.steamHolder->isOn());
    EXPECT_EQ(sauna.heaterSwitch->tag(), house::sauna::heaterOn);
    EXPECT_TRUE(her.bastuswitchOn && sauna.steam->get<ParticleSystem>().emission && sauna.aglow->isOn());
    game.standAt(workshop().toWorld({2.5f, 0, 4.3f}));
    EXPECT_TRUE(sauna.steamHolder->isOn());
}

TEST_F(SaunaWithHer, ColdItRelocksAfterTwentySecondsOpensThirtyLaterAndTheDoorKnocksTheBarOff) {
    game.putVormaAt(inside().toWorld({3, 0, 4}));  // out of reach of the door
    barDoor();
    EXPECT_TRUE(door().get<NavObstacle>().carving());
    // The count is 20 seconds from the moment the bar is used, and barDoor() has already taken
    // about 1 of them. She is held in place, as a move out of the zone would start the count
    // again.
    EXPECT_NEAR(secondsUntil([&] { return door().tag() == "innerdoorLocked"; }, 25, true), 19, 0.2f);
    EXPECT_FALSE(door().get<NavObstacle>().carving());
    const double relocked = game.clock().gameTime();
    ASSERT_TRUE(game.pilot.use(leafMiddle()));  // a locked door rattles against the bar, and leaves it be
    holdHer(1);
    EXPECT_TRUE(her.bastuBomNere);
    EXPECT_EQ(sauna.bar->tag(), house::sauna::barLowered);

    ASSERT_TRUE(holdHerUntil([&] { return door().tag() != "innerdoorLocked"; }, 35));
    EXPECT_NEAR(game.clock().gameTime() - relocked, 30, 0.2);
    ASSERT_TRUE(holdHerUntil([&] { return !her.bastuBomNere; }, 1));
    game.frame();
    EXPECT_EQ(sauna.bar->tag(), untagged);
    // No longer kinematic, the bar is now moved by physics: it can fall and be pushed by the leaf.
    EXPECT_FALSE(sauna.bar->get<PhysicsBody>().isKinematic());
    EXPECT_EQ(timesSounding(game, art::sounds::saunaBarKnockedOff()), 1);
    // The height at the moment it comes loose; 2 seconds later it must have dropped by more than
    // half a unit.
    const float height = sauna.bar->position().y;
    game.run(0.8_s);  // the leaf goes on shoving it, and it is heard only once
    EXPECT_EQ(timesSounding(game, art::sounds::saunaBarKnockedOff()), 1);
    game.run(1.2_s);
    EXPECT_LT(sauna.bar->position().y, height - 0.5f);
    // It has come to rest on the floor by the door, not been flung across the workshop.
    const Vec3 doorway = opening(Way::saunaDoor).pose().position;
    EXPECT_LT(sauna.bar->position().y, doorway.y + 0.5f);
    EXPECT_LT(glm::distance(sauna.bar->position(), doorway), 5);
    EXPECT_LT(glm::length(sauna.bar->get<PhysicsBody>().velocity()), 0.05f);
    EXPECT_TRUE(sauna.bar->get<house::bomDestroyTrigger>().soundPlaying);
    // With the 2 seconds already run this makes 10.5 since the bar was knocked off, by which time
    // it has been destroyed.
    game.run(8.5_s);
    EXPECT_FALSE(sauna.bar);
    // Without heat, being barred in does her no harm, however long it lasts.
    EXPECT_FALSE(her.isKnockedOut());
}

TEST_F(SaunaWithHer, OutOfTheZoneWithTheBarDownSheStillCountsAsInsideAndTheCountsStartAgain) {
    const Pose threshold = opening(Way::saunaDoor).faceIn(RoomId::sauna);
    for (const bool barred : {true, false}) {
        // The word "open" means here that the bar is up; the door itself is not opened.
        SCOPED_TRACE(barred ? "barred" : "open");
        game.putVormaAt(inside().toWorld({5, 0, 3.2f}));
        ASSERT_TRUE(her.vormaInBastu);
        if (barred) barDoor();
        // Both timers are set to part-used values, so that a restart shows: 4 goes back to 15 and
        // 6 to 20.
        her.bastuTimer = 4;
        her.bastuDoorTimer = 6;
        her.self().setPosition(threshold.apply({0, 0, 0.3f}));
        game.run(0.03_s);
        // With the bar down she still counts as inside after leaving the zone; without it she does
        // not.
        EXPECT_EQ(her.vormaInBastu, barred);
        EXPECT_EQ(her.bastuTimer, 15);
        // This timer may already be running again after 0.03 seconds, hence the small tolerance.
        EXPECT_NEAR(her.bastuDoorTimer, 20, 0.05f);
        if (barred) {
            // The bar is raised and the door shut but unlocked again before the second round,
            // which needs the door without its bar.
            ASSERT_TRUE(useBar());
            ASSERT_TRUE(game.runUntil([&] { return door().tag() == "innerdoorClosed"; }, 1.5_s));
        }
    }
}

}  // namespace
