#include "antagonist/spider/spider.h"
#include "antagonist/spider/hatch.h"
#include "antagonist/vorma.h"
#include "daycycle/capture.h"
#include "daycycle/morning.h"
#include "driving/bot.h"
#include "platform/animation/state_animator.h"
#include "player/items/pick_up.h"
#include "playing/game.h"
#include "scenes/house/building/room.h"
#include "scenes/items/items.h"

using antagonist::spiderControll;
using player::Item;
using scenes::RoomId;

namespace {

/// The real loft. He stands in it, or at its door, and the spider waits in its den.
class SpiderLoft : public testing::Test {
protected:
    const scenes::SpiderParts& parts() const { return game.parts().spider; }
    spiderControll& spider() const { return parts().spider->get<spiderControll>(); }
    Vec3 at(float x, float z) const { return loft.toWorld({x, 0, z}); }
    float day() { return game.parts().gameController->get<daycycle::startNewDay>().daysCounter; }
    bool bitten() const { return game.parts().player.body->get<daycycle::playerCaught>().spiderBitePlayer; }
    bool inLoft(Vec3 point) const {
        const Bounds& floor = parts().floor;
        return point.x > floor.min.x + 0.3f && point.x < floor.max.x - 0.3f && point.z > floor.min.z + 0.3f &&
               point.z < floor.max.z - 0.3f;
    }
    /// Runs, and fails if the spider ever stood outside its loft meanwhile.
    bool runWatching(float seconds, const std::function<bool()>& until = {}) {
        for (float time = 0; time < seconds; time += game.frameLength) {
            game.frame();
            if (!inLoft(parts().spider->position())) return false;
            if (until && until()) return true;
        }
        return !until;
    }

    /// Laid just before his eyes and picked up, as he would.
    void take(Item item) {
        const SceneObject& eye = *game.parts().player.seeRay;
        Pose spot{eye.position() + eye.forward() * 0.9f + axis::down * 0.02f};
        if (item == Item::oldShotgun || item == Item::armborst) spot.rotation = eye.rotation() * fromEuler({0, 90, 0});
        game.add([&](Scene& scene) { scenes::layItem(scene, item, spot); });
        game.run(0.05_s);
        ASSERT_TRUE(game.pilot.press("PickUpButton"));
        game.run(0.05_s);
    }
    void takeLoaded(Item weapon) {
        take(weapon);
        take(weapon == Item::armborst ? Item::arrow : Item::ammo);
    }
    void fireAt(Vec3 point, Item weapon) {
        ASSERT_TRUE(game.pilot.lookAt(point));
        ASSERT_TRUE(game.pilot.press(weapon == Item::armborst ? "ArrowButton" : "ShootButton"));
    }
    antagonist::EnemyAIVorma& her() const { return *game.parts().vorma.brain; }
    /// The hunt that he starts as he walks in from the door, and stops short of its jaws.
    void beHunted() {
        game.standAt(at(3, 2.5f));
        ASSERT_TRUE(game.pilot.stepTo(at(5.8f, 2.5f)));
        ASSERT_TRUE(spider().huntPlayer);
    }

    Game game;
    const scenes::Room& loft = game.parts().house.building.room(RoomId::spiderLoft);
    driving::Bot bot{game.pilot, game.parts()};
};

TEST_F(SpiderLoft, WithoutMeatHeIsBittenAtTheCrateAndLosesExactlyOneDay) {
    const float before = day();
    game.standAt(at(2.5f, 2.5f));
    // To the crate, a moment to take what lies on it, and straight back to the door.
    if (game.pilot.walkTo(at(10.8f, 1.6f))) {
        game.pilot.wait(0.5f);
        (void)game.pilot.walkTo(at(2.5f, 2.5f));
    }
    EXPECT_TRUE(spider().SpiderBitePlayer) << "he got away";
    ASSERT_TRUE(game.runUntil([&] { return bot.hasControls(); }, 60_s));
    EXPECT_EQ(day(), before + 1);
    EXPECT_TRUE(spider().spiderInNest);
    EXPECT_FALSE(spider().huntPlayer || spider().SpiderBitePlayer);
    EXPECT_TRUE(isNear(parts().spider->position(), parts().start->position()));
}

TEST_F(SpiderLoft, FedFromBesideTheDoorItEatsWhileHeTakesWhatItGuardsAndGoesOut) {
    game.parts().house.doors.at(scenes::Way::spiderDoor)->get<ClipAnimation>().play("vind2DoorOpen");
    game.standAt(at(4.3f, 3.8f));
    game.give(Item::meat);
    ASSERT_TRUE(bot.touch(game.scene().named("PlateUse"), driving::pickUpButton));
    EXPECT_TRUE(parts().meat->isOn());
    ASSERT_TRUE(runWatching(2, [&] { return spider().spiderStartEat; }));
    EXPECT_FALSE(spider().huntPlayer);
    const float eatingSince = game.clock().gameTime();
    ASSERT_TRUE(game.pilot.walkTo(at(10.8f, 1.6f)));
    ASSERT_TRUE(game.pilot.walkTo(at(-1.6f, 2)));
    EXPECT_LT(game.clock().gameTime() - eatingSince, 10.0f) << "out before its meal is over";
    EXPECT_FALSE(bitten());
    EXPECT_FALSE(spider().huntPlayer);
    ASSERT_TRUE(runWatching(20, [&] { return spider().spiderInNest; })) << "home after its meal";
    EXPECT_FALSE(parts().meat->isOn());
}

/// A second death runs the whole death again: killed while she is down, it leaves her calm until it is killed again.
TEST_F(SpiderLoft, ItsDeathEnragesHerOnlyWhileSheIsUpAndItIsGoneSoonAfter) {
    her().ragdollSpawn = true;
    spider().spiderIsDead();
    EXPECT_FALSE(her().playerHaveTeddy || her().spiderIsDead);
    her().ragdollSpawn = false;
    spider().spiderIsDead();
    EXPECT_TRUE(her().playerHaveTeddy && her().spiderIsDead);
    EXPECT_FALSE(parts().leave->isOn());
    game.run(7.8_s);
    EXPECT_TRUE(parts().spider->isOn());
    game.run(0.4_s);
    EXPECT_FALSE(parts().spider->isOn() || parts().huntZones->isOn());
}

TEST_F(SpiderLoft, ItDiesOfARealShotFromTheDoor) {
    game.standAt(at(2.5f, 3));
    takeLoaded(Item::oldShotgun);
    fireAt(parts().spider->position() + Vec3(0, 0.5f, 0), Item::oldShotgun);
    game.run(0.2_s);
    EXPECT_TRUE(spider().spiderDead);
    EXPECT_TRUE(her().playerHaveTeddy);
    EXPECT_EQ(parts().spider->findDescendant("SpiderBone")->get<StateAnimator>().state(), "die");
}

TEST_F(SpiderLoft, ABoltAtTheHatchShutsItInForGood) {
    game.standAt(at(2.5f, 3));
    takeLoaded(Item::armborst);
    fireAt(parts().target->position(), Item::armborst);
    ASSERT_TRUE(game.runUntil([&] { return parts().target->get<antagonist::shootSpiderButton>().buttonShot; }, 2_s));
    EXPECT_TRUE(parts().hatch->get<ClipAnimation>().isPlaying(antagonist::shootSpiderButton::closeClip));
    EXPECT_FALSE(parts().spider->isOn());
    game.run(1_s);
    EXPECT_LT(parts().hatch->localPose().position.y, 0.01f) << "it has come down";
    // Nothing in the loft answers him now.
    ASSERT_TRUE(game.pilot.walkTo(at(10.8f, 1.6f)));
    EXPECT_FALSE(bitten());
}

/// With the spider out, the hatch gives it a new home in the loft and sends it after him. After a bolt the door's zone
/// no longer calls it off; the landing's still does, and it goes to its new nest without leaving the loft.
TEST_F(SpiderLoft, TheHatchFallingBehindItSendsItHuntingAndItMakesANewHomeInTheLoft) {
    game.parts().house.doors.at(scenes::Way::spiderDoor)->get<ClipAnimation>().play("vind2DoorOpen");
    game.standAt(at(3, 2.5f));
    takeLoaded(Item::armborst);
    ASSERT_TRUE(game.pilot.stepTo(at(5.8f, 2.5f)));
    fireAt(parts().target->position(), Item::armborst);
    const auto& button = parts().target->get<antagonist::shootSpiderButton>();
    ASSERT_TRUE(runWatching(1, [&] { return button.buttonShot; }));
    EXPECT_TRUE(spider().huntPlayer && parts().spider->isOn());
    EXPECT_FALSE(parts().leave->isOn());
    EXPECT_TRUE(inLoft(parts().nest->position()) && inLoft(parts().start->position()));
    EXPECT_NEAR(parts().start->position().y, parts().floor.min.y, 0.01f) << "the spot it is put back on";

    ASSERT_TRUE(game.pilot.walkTo(at(-1.6f, 2)));
    EXPECT_FALSE(bitten());
    EXPECT_TRUE(runWatching(1, [&] { return !spider().huntPlayer; })) << "called off on the landing";
    EXPECT_TRUE(runWatching(30, [&] { return spider().spiderInNest; }));
    EXPECT_LT(glm::distance(parts().spider->position() * Vec3(1, 0, 1), parts().nest->position() * Vec3(1, 0, 1)),
              2.5f);
}

/// Hunted from the door, he steps back out: it gives up, waits at the back-off point and goes home, all in its loft. A
/// step back in while it gives up stops it where it stands.
TEST_F(SpiderLoft, CalledOffItBacksOffWaitsAndGoesHomeWithoutLeavingTheLoft) {
    beHunted();
    ASSERT_TRUE(runWatching(0.2f));
    game.standAt(at(3, 2.5f));
    EXPECT_TRUE(spider().spiderResetNow && !spider().huntPlayer);

    game.standAt(at(5.8f, 2.5f));
    const Vec3 stopped = parts().spider->position();
    ASSERT_TRUE(runWatching(0.5f));
    EXPECT_TRUE(isNear(parts().spider->position(), stopped)) << "neither hunting nor giving up";
    game.standAt(at(3, 2.5f));

    ASSERT_TRUE(runWatching(10, [&] { return spider().spiderBackoff; }));
    EXPECT_FALSE(parts().backOff->isOn());
    ASSERT_TRUE(runWatching(7.5f, [&] { return spider().spiderRunToNest; }));
    ASSERT_TRUE(runWatching(15, [&] { return spider().spiderInNest; }));
    EXPECT_TRUE(spider().soundSeePlayed) << "only a bite, her catch or its death lets it hiss again";
}

/// Sent hunting by the hatch while he stands out on the landing, it comes for him as far as its walls and no further.
TEST_F(SpiderLoft, HuntedFromBeyondItsDoorItKeepsToItsLoft) {
    game.parts().house.doors.at(scenes::Way::spiderDoor)->get<ClipAnimation>().play("vind2DoorOpen");
    beHunted();
    game.standAt(at(-3, 2));
    ASSERT_TRUE(runWatching(15, [&] { return spider().spiderBackoff; }));
    parts().target->get<antagonist::shootSpiderButton>().closeSpiderlucka();
    ASSERT_TRUE(spider().huntPlayer);
    EXPECT_TRUE(runWatching(8)) << "out of its loft";
    EXPECT_FALSE(bitten());
}

/// Her catch holds it where it is; the day's end puts it back at its start, but what it was doing besides hunting goes
/// on from there.
TEST_F(SpiderLoft, HerCatchHoldsItAndTheDayEndResumesItsGivingUpFromItsStart) {
    beHunted();
    ASSERT_TRUE(runWatching(0.5f));
    spider().vormaCaughtPlayer();
    const Vec3 held = parts().spider->position();
    game.run(1_s);
    EXPECT_TRUE(isNear(parts().spider->position(), held));
    spider().spiderResetNow = true;
    spider().vormaCaughtPlayerReset();
    EXPECT_TRUE(isNear(parts().spider->position(), parts().start->position()));
    EXPECT_FALSE(spider().huntPlayer || spider().playerCaught);
    parts().backOff->setActive(true);
    EXPECT_TRUE(runWatching(10, [&] { return spider().spiderBackoff; }));
}

}  // namespace

namespace {

/// Meat is no way out of a hunt that has begun: it eats, but it goes on hunting him while it does.
TEST_F(SpiderLoft, MeatLaidDuringAHuntDoesNotCallItOff) {
    game.standAt(at(3, 2.5f));
    game.give(Item::meat);
    ASSERT_TRUE(game.pilot.stepTo(at(5.8f, 2.5f)));
    ASSERT_TRUE(spider().huntPlayer);
    ASSERT_TRUE(bot.touch(game.scene().named("PlateUse"), driving::pickUpButton));
    EXPECT_FALSE(parts().huntZones->isOn());
    EXPECT_TRUE(game.runUntil([&] { return bitten(); }, 4_s));
}

/// Struck while it is out biting him, the hatch stays up; struck again later, it comes down.
TEST_F(SpiderLoft, TheHatchWaitsOutABite) {
    auto& button = parts().target->get<antagonist::shootSpiderButton>();
    spider().spiderInNest = false;
    spider().SpiderBitePlayer = true;
    button.closeSpiderlucka();
    EXPECT_FALSE(button.buttonShot);
    spider().SpiderBitePlayer = false;
    button.closeSpiderlucka();
    EXPECT_TRUE(button.buttonShot);
    EXPECT_TRUE(spider().huntPlayer);
    EXPECT_TRUE(parts().leave->isOn()) << "after a shot the door's zone still calls the hunt off";
}

}  // namespace
