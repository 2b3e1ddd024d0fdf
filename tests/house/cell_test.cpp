/*
 * Plays the cell trap in a running game: the player steps in, the door slams and locks, the alarm
 * repeats, and the two bolts or the hunting Vorma open the way again. Tests act through the pilot
 * or by placing the figures, let game time run, and read the result from the door's tag, the
 * watcher, the lamp and her flags. Those about the sprung trap start with walkIn(), which leaves
 * the door locked. The others take the trap away first and check that the door then stays open.
 */
#include "house/cell_door.h"

#include "antagonist/vorma.h"
#include "art/sounds/items.h"
#include "daycycle/day_end.h"
#include "daycycle/morning.h"
#include "driving/bot.h"
#include "house/cell_alarm.h"
#include "platform/physics/physics_body.h"
#include "platform/render/mesh_renderer.h"
#include "player/items/pick_up.h"
#include "playing/game.h"
#include "scenes/items/items.h"

using antagonist::EnemyAIVorma;
using house::prisonDoorOpenClose;
using namespace common;
using namespace scenes;

namespace {

/// The real house, with the player on the landing before the open cell.
class Cell : public testing::Test {
protected:
    explicit Cell(Difficulty difficulty = Difficulty::practice) : game({{keys::difficulty, int(difficulty)}}) {
        game.standAt(outside());
    }

    const Room& room() const { return game.parts().house.building.room(RoomId::cell); }
    const Pose& gap() const { return game.parts().house.attic.cellDoor; }
    // In the gap's own frame negative z is the landing and positive z the cell, so this point lies
    // 2.2 before the door and the one below 1.6 behind it.
    Vec3 outside() const { return gap().apply({0, 0, -2.2f}); }
    Vec3 inside() const { return gap().apply({0.6f, 0, 1.6f}); }
    EnemyAIVorma& her() const { return *game.parts().vorma.brain; }
    // Captivity is noted twice, by her and by the player's hands, and counts here only when both
    // agree.
    bool shutIn() const { return her().playerInPrison && hands().playerInPrison; }
    const player::PickUp& hands() const { return game.parts().player.body->get<player::PickUp>(); }
    bool noiseOn(int number) { return game.scene().findByName("AlarmNoise" + std::to_string(number)); }

    /// Walks in, and waits for the door to slam and lock behind him.
    void walkIn() {
        // ASSERT_TRUE returns from the function it stands in, so this helper has to be void, and a
        // failure here does not by itself end the calling test.
        ASSERT_TRUE(game.pilot.walkTo(inside()));
        ASSERT_TRUE(game.runUntil([&] { return door->tag() == prisonDoorOpenClose::lockedTag; }, 2.5_s));
    }
    /// From where he stands, through the bars if need be.
    [[nodiscard]] bool draw(const SceneObject& bolt, float side) {
        // The side is 1 from within the cell and -1 from the landing, which puts the aim at z =
        // 0.24 or -0.24 in the bolt's own frame, on the face turned to him.
        return game.pilot.lookAt(bolt.pose().apply({0.2f, 0, 0.24f * side})) && game.pilot.press("PickUpButton");
    }

    // Members are initialised in the order they are declared, and each one below reads from one
    // above, so game has to stay first. The door is held by its own Ref and can be tested after it
    // has left the scene; watcher is a plain reference into the door and must not be used by then.
    Game game;
    const CellParts& cell = game.parts().cell;
    Ref<SceneObject> door = cell.door;
    prisonDoorOpenClose& watcher = door->get<prisonDoorOpenClose>();
    house::camLampBlink& lamp = cell.lamp->get<house::camLampBlink>();
};

TEST_F(Cell, TheCameraShutsHimInOnceAndTheAlarmCallsHerFourTimes) {
    EXPECT_TRUE(watcher.DoorOpen);
    EXPECT_EQ(door->tag(), untagged);
    walkIn();
    EXPECT_TRUE(shutIn());
    EXPECT_TRUE(her().playerHiding);
    EXPECT_FALSE(watcher.DoorOpen);
    EXPECT_TRUE(cell.doorway->isActive());
    EXPECT_EQ(cell.bolt1->tag(), "sprint1");
    EXPECT_EQ(cell.bolt2->tag(), "sprint2");

    // Grey and red by turns, beeping on red.
    int greyFrames = 0, redFrames = 0, turnsRed = 0, beepsOnGrey = 0, beepsOnRed = 0, sounding = 0;
    bool wasRed = false;
    // The predicate always returns false, so runUntil() serves as a sampler over the full 2.2 s
    // and its result means nothing.
    static_cast<void>(game.runUntil(
        [&] {
            const bool red = cell.lamp->get<MeshRenderer>().material().mainTexture == lamp.red;
            ++(red ? redFrames : greyFrames);
            turnsRed += red && !wasRed;
            wasRed = red;
            const int now = timesSounding(game, art::sounds::alarmBeep());
            // A beep is counted when the number sounding rises, and goes to the colour of that
            // same frame. Counts of 0, 1, 1, 0, 1 make two beeps.
            if (now > sounding) ++(red ? beepsOnRed : beepsOnGrey);
            sounding = now;
            return false;
        },
        2.2_s));
    EXPECT_GT(greyFrames, 10);
    EXPECT_GT(redFrames, 10);
    EXPECT_GE(turnsRed, 2);
    // Both tallies begin as if the lamp were grey and silent, so a red already lit and beeping in
    // the first frame adds one to each, and they still match.
    EXPECT_EQ(beepsOnRed, turnsRed);
    EXPECT_EQ(beepsOnGrey, 0);

    EXPECT_TRUE(noiseOn(1));
    EXPECT_FALSE(noiseOn(2));
    // Every noise gets its own wait of up to 15.5 s after the one before. The lamp's soundOff must
    // be set by the time the fourth is found, and not at the second or third.
    for (int number = 2; number <= 4; ++number) {
        ASSERT_TRUE(game.runUntil([&] { return noiseOn(number); }, 15.5_s)) << number;
        EXPECT_EQ(lamp.soundOff, number == 4);
    }

    // He leaves by the bolts, and comes back: nothing more happens.
    her().playerInPrison = false;
    game.standAt(outside());
    game.run(0.5_s);
    game.standAt(inside());
    game.run(1_s);
    EXPECT_FALSE(her().playerInPrison);
}

/// Drawn from inside, or from the landing after a capture has taken him out and left the door shut.
class BoltsDrawn : public Cell, public testing::WithParamInterface<bool> {};

TEST_P(BoltsDrawn, BothBoltsDropTheDoorAndFreeHim) {
    const bool fromOutside = GetParam();
    walkIn();
    // Subtracting the position from apply() leaves just the turned offset. He is moved one unit
    // from the landing point towards the door, from z = -2.2 to -1.2 in the gap's frame.
    if (fromOutside) game.standAt(outside() + gap().apply({0, 0, 1}) - gap().position);
    const float side = fromOutside ? -1 : 1;
    ASSERT_TRUE(draw(*cell.bolt1, side));
    game.run(0.1_s);
    EXPECT_TRUE(watcher.sprint1Bort);
    EXPECT_EQ(cell.bolt1->tag(), untagged);
    EXPECT_EQ(timesSounding(game, art::sounds::boltDrawn()), 1);
    const Ref<SceneObject> first = cell.bolt1;
    // A drawn bolt stays kinematic for a while, and physics must take it over within 1.2 s.
    ASSERT_TRUE(game.runUntil([&] { return !first->get<PhysicsBody>().isKinematic(); }, 1.2_s));
    ASSERT_TRUE(draw(*cell.bolt2, side));
    // The checks on either side of the next 0.2 s bracket the release of the door: still held
    // after 1.9 s, let go after 2.1 s.
    game.run(1.9_s);
    EXPECT_TRUE(door->get<PhysicsBody>().isKinematic());
    EXPECT_EQ(her().playerInPrison, !fromOutside);  // on the landing he has got away already
    game.run(0.2_s);
    EXPECT_FALSE(door->get<PhysicsBody>().isKinematic());
    EXPECT_FALSE(her().playerInPrison);
    EXPECT_FALSE(cell.seen->isActive());
    EXPECT_FALSE(cell.doorway->isActive());
    EXPECT_TRUE(lamp.soundOff);
    game.run(1.5_s);
    // The dot product of two unit up vectors is 1 for an upright door and 0 for one lying flat;
    // under 0.5 it leans by more than 60 degrees.
    EXPECT_LT(glm::dot(door->up(), axis::up), 0.5f) << "it stands in its gap";
    // With the 1.5 s before, this makes 15 s since the door was found released. By then bolt and
    // door have left the scene and their Refs test false.
    game.run(13.5_s);
    EXPECT_FALSE(first);
    EXPECT_FALSE(door);
    // The lamp has finished its last cycle and rests grey.
    EXPECT_EQ(cell.lamp->get<MeshRenderer>().material().mainTexture, lamp.grey);
}

INSTANTIATE_TEST_SUITE_P(Cell, BoltsDrawn, testing::Values(false, true),
                         [](const auto& side) { return side.param ? "FromOutside" : "FromInside"; });

TEST_F(Cell, ACaptureInsideLeavesTheDoorShutAndItsBoltsToBeDrawnFromTheLanding) {
    const AtticParts& attic = game.parts().house.attic;
    layItem(game.scene(), player::Item::book, attic.spots.wardersTable);
    walkIn();
    auto& end = game.parts().gameController->get<daycycle::endDay>();
    // The end of the day is started directly, so no catch by her has to be played out.
    end.startRoutine(end.EndDay());
    const auto& days = game.parts().gameController->get<daycycle::startNewDay>();
    ASSERT_TRUE(game.runUntil([&] { return days.daysCounter == 2 && game.parts().hud.crosshair->isOn(); }, 45_s));
    EXPECT_FALSE(her().playerInPrison);
    EXPECT_FALSE(cell.seen->isActive());
    EXPECT_FALSE(cell.doorway->isActive());
    EXPECT_EQ(door->tag(), untagged);  // no longer rattled
    EXPECT_FALSE(watcher.DoorOpen);

    game.standAt(outside() + gap().apply({0, 0, 1}) - gap().position);
    for (const SceneObject* bolt : {&*cell.bolt1, &*cell.bolt2}) {
        ASSERT_TRUE(draw(*bolt, -1)) << bolt->name();
        game.run(1.2_s);
    }
    ASSERT_TRUE(game.runUntil([&] { return !door->get<PhysicsBody>().isKinematic(); }, 2.5_s));

    // What lay on the warden's table is still to be had from the landing: the trap took the planks down.
    game.standAt(attic.nailedPlanks.apply({0, 0, 2.6f}));
    EXPECT_TRUE(driving::Bot(game.pilot, game.parts()).fetch(player::Item::book));
}

TEST_F(Cell, ABotShutInDrawsTheBoltsByTouchWhereverHeIsGoing) {
    walkIn();
    driving::Bot bot{game.pilot, game.parts()};
    // The test draws no bolt itself. goTo() gets only a point beyond the locked door, and the
    // flags checked next show that both bolts were drawn on the way.
    ASSERT_TRUE(bot.goTo(outside()));
    EXPECT_TRUE(watcher.sprint1Bort && watcher.sprint2Bort);
    EXPECT_FALSE(her().playerInPrison);
    EXPECT_LT(glm::distance(game.pilot.feet(), outside()), 1);
}

TEST_F(Cell, AfterHalfAMinuteOnlyTheBoltsStillInGlint) {
    walkIn();
    ASSERT_TRUE(draw(*cell.bolt2, 1));
    const Ref<SceneObject> glint1 = watcher.sparcle1, glint2 = watcher.sparcle2;
    // The two waits bracket the moment: no glint after 29 s, and the remaining bolt's glint after
    // 30.5 s.
    game.run(29_s);
    EXPECT_FALSE(glint1->isActive());
    game.run(1.5_s);
    EXPECT_TRUE(glint1->isActive());
    EXPECT_FALSE(glint2->isActive());
}

TEST_F(Cell, ABoltDrawnJustBeforeTheHalfMinuteGlintsNoMoreAndAnOpenedDoorGlintsNot) {
    walkIn();
    const Ref<SceneObject> glint1 = watcher.sparcle1, glint2 = watcher.sparcle2;
    game.run(27_s);
    ASSERT_TRUE(draw(*cell.bolt2, 1));
    game.run(4_s);  // past the half minute, with the drawn bolt still lying about
    EXPECT_TRUE(glint1->isActive());
    EXPECT_FALSE(glint2->isActive()) << "a glint where the bolt hung";
    game.run(3_s);
    EXPECT_FALSE(glint2->isActive());

    // Shut again and opened within the half minute, the door draws no eye to its bolts.
    game.standAt(outside());
    door->get<ClipAnimation>().play(prisonDoorOpenClose::openClip);
    ASSERT_TRUE(game.runUntil([&] { return watcher.DoorOpen; }, 0.5_s));
    game.run(1.5_s);
    EXPECT_FALSE(glint1->isActive());
    door->get<ClipAnimation>().play(prisonDoorOpenClose::closeClip);
    ASSERT_TRUE(game.runUntil([&] { return door->tag() == prisonDoorOpenClose::lockedTag; }, 1.5_s));
    // The 10 s shut and 25 s more add up to 35 s since the locking, so a wait left running from
    // then would have lit the glint by the last check.
    game.run(10_s);
    door->get<ClipAnimation>().play(prisonDoorOpenClose::openClip);
    game.run(25_s);
    EXPECT_FALSE(glint1->isActive());
}

TEST_F(Cell, TheHammerDisarmsTheCameraBeforeItHasSeenHim) {
    // Just inside, where it does not yet see him.
    game.standAt(room().toWorld({5.1f, 0, 8.8f}));
    game.give(player::Item::hammare);
    game.run(0.8_s);  // What he held falls out of the way.
    ASSERT_TRUE(game.pilot.lookAt(cell.camera->pose().apply({0, -0.1f, 0.4f})));
    ASSERT_TRUE(game.pilot.press("PickUpButton"));
    game.run(0.2_s);
    EXPECT_FALSE(cell.camera->isActive());
    // With seen switched off along with the camera, nothing is left to notice him, and the walk
    // inside that follows leaves the door open.
    EXPECT_FALSE(cell.seen->isActive());
    ASSERT_TRUE(game.pilot.walkTo(inside()));
    game.run(2_s);
    EXPECT_TRUE(watcher.DoorOpen);
    EXPECT_FALSE(shutIn());
}

TEST_F(Cell, TheHammerOnlyBreaksTheCameraOnceItHasShutHimIn) {
    walkIn();
    game.give(player::Item::hammare);
    game.run(0.8_s);
    ASSERT_TRUE(game.pilot.lookAt(cell.camera->pose().apply({0, -0.1f, 0.4f})));
    ASSERT_TRUE(game.pilot.press("PickUpButton"));
    game.run(0.2_s);
    EXPECT_FALSE(cell.camera->isActive());
    EXPECT_TRUE(cell.brokenCamera->isActive());
    // Unlike in the test before, seen stays active: breaking the camera now must leave the sprung
    // trap as it is, colliders and captivity included.
    EXPECT_TRUE(cell.seen->isActive());
    EXPECT_TRUE(game.scene().findByName("GallerColliders"));
    EXPECT_FALSE(game.scene().named("Galler").get<Collider>().enabled());
    EXPECT_TRUE(shutIn());
}

/// Off practice, so that she is about.
class CellWithHer : public Cell {
protected:
    CellWithHer() : Cell(Difficulty::easy) {}
};

TEST_F(CellWithHer, SheInTheCameraViewTakesHimForOutOfTheCellBeforeAndAfterTheTrap) {
    const Vec3 watched = room().toWorld({7.8f, 0, 5});
    for (const bool sprung : {false, true}) {
        SCOPED_TRACE(sprung);
        if (sprung) walkIn();
        // Set by hand in both rounds, as no capture has happened in the first.
        her().playerInPrison = true;
        game.putVormaAt(watched);
        ASSERT_TRUE(game.runUntil([&] { return !her().playerInPrison; }, 0.5_s));
        // Takes her out of the camera's view, to z = -2.2 - 4 = -6.2 before the gap, so that the
        // next round starts with her away from it.
        game.putVormaAt(outside() + gap().apply({0, 0, -4}) - gap().position);
        game.run(0.2_s);
    }
}

TEST_F(CellWithHer, HuntingThroughTheOpenDoorwaySheTakesTheTrapAwayAndTheDoorStaysOpen) {
    her().setEnabled(false);  // only her flags, and not her catch, are at work
    const Pose open = door->pose();
    // The round without hunting has to come first, because the hunting one switches seen off and
    // sets doorOpenAgain, and the other's checks would then fail.
    for (const bool hunting : {false, true}) {
        SCOPED_TRACE(hunting);
        her().vormaHearObject = hunting;
        game.putVormaAt(gap().position);
        game.run(0.3_s);
        EXPECT_EQ(watcher.doorOpenAgain, hunting);
        EXPECT_EQ(cell.seen->isActive(), !hunting);
        EXPECT_TRUE(watcher.DoorOpen);
        EXPECT_TRUE(isNear(door->position(), open.position, 0.01f));
        // The product is the turn from the old rotation to the present one. Its angle is in
        // radians, so 0.05 allows just under 3 degrees.
        EXPECT_LT(glm::angle(door->rotation() * glm::inverse(open.rotation)), 0.05f) << "it swung";
    }
    game.putVormaAt(outside() + gap().apply({0, 0, -3}) - gap().position);
    ASSERT_TRUE(game.pilot.walkTo(inside()));
    game.run(2_s);
    EXPECT_TRUE(watcher.DoorOpen);
    EXPECT_FALSE(shutIn());
}

TEST_F(CellWithHer, SheOpensTheDoorOnlyWhenSheComesHuntingAndOnlyOnce) {
    walkIn();
    // She is put back on the landing before each approach, so that every move to z = -0.8 is a
    // fresh arrival at the door.
    game.putVormaAt(outside());
    her().seePlayer = her().vormaIsFollow = her().vormaHearObject = false;
    game.putVormaAt(gap().apply({0, 0, -0.8f}));
    game.run(0.3_s);
    EXPECT_EQ(door->tag(), prisonDoorOpenClose::lockedTag);

    game.putVormaAt(outside());
    // One of the three signs cleared above is enough to make her come hunting.
    her().vormaHearObject = true;
    game.putVormaAt(gap().apply({0, 0, -0.8f}));
    ASSERT_TRUE(game.runUntil([&] { return watcher.DoorOpen; }, 0.5_s));
    EXPECT_TRUE(watcher.doorOpenAgain);
    EXPECT_FALSE(her().playerInPrison);
    EXPECT_FALSE(cell.seen->isActive());

    // Shut again, it stays shut for her.
    game.putVormaAt(outside());
    door->get<ClipAnimation>().play(prisonDoorOpenClose::closeClip);
    ASSERT_TRUE(game.runUntil([&] { return door->tag() == prisonDoorOpenClose::lockedTag; }, 1.5_s));
    // Raised again, so that a door that stays shut cannot be put down to her having stopped
    // hunting.
    her().vormaHearObject = true;
    game.putVormaAt(gap().apply({0, 0, -0.8f}));
    game.run(0.5_s);
    EXPECT_FALSE(watcher.DoorOpen);
}

}  // namespace
