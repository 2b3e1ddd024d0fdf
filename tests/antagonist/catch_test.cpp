/*
 * Checks when her chase ends with the player taken, and when it must not. Each test builds its own
 * Arena, writes her brain's flags by hand, then steps simulated time until the capture flag on the
 * player's body goes up. Where he is to be taken on sight or out of hiding on foot, beSeen comes
 * first, because hiding only matters here once she is following him. The car test skips that step
 * and starts with him already hidden.
 */
#include "arena.h"
#include "daycycle/capture.h"
#include "house/car/readiness.h"

using namespace antagonist;

namespace {

bool isTaken(Arena& arena) {
    return arena.player.body->get<daycycle::playerCaught>().vormaTakePlayer;
}

/// She has seen him, and has a long way to come.
void beSeen(Arena& arena) {
    arena.putPlayer(Arena::herStart + Vec3(0, 0, 15));
    ASSERT_TRUE(arena.runUntil([&] { return arena.brain().vormaIsFollow; }, 1_s));
}

SceneObject& addSpot(Arena& arena, Vec3 fromHerStart = Vec3(0)) {
    return arena.scene().create("Spot", {Arena::herStart + fromHerStart});
}

}  // namespace

TEST(Catch, SheStrikesFromFourAndOnStairsFromFourAndAHalf) {
    for (const auto& [ground, reach] : {std::pair(names::floor, 4.0f), std::pair(names::stairRamp, 4.5f)}) {
        Arena arena;
        // Only the name of the ground changes between the two rounds, and that is enough to
        // lengthen her reach.
        arena.scene().named(names::floor).setName(ground);
        beSeen(arena);
        ASSERT_TRUE(arena.runUntil([&] { return isTaken(arena); }, 5_s));
        // Allows 3.89 to 4.01 on the floor and 4.39 to 4.51 on the stairs, so neither reach can
        // pass for the other.
        EXPECT_NEAR(arena.brain().distance, reach - 0.05f, 0.06f);
        EXPECT_TRUE(arena.clips().isPlaying("Hit"));
        EXPECT_FALSE(arena.hud.crouchButtonParent->isOn());
        EXPECT_EQ(arena.agent().speed, 0);
    }
}

TEST(Catch, APlayerInAHoleOrAlreadyDyingIsNotStruck) {
    for (auto excuse : {&EnemyAIVorma::playerInHole, &EnemyAIVorma::dontHitPlayer}) {
        Arena arena;
        beSeen(arena);
        arena.brain().*excuse = true;
        EXPECT_FALSE(arena.runUntil([&] { return isTaken(arena); }, 6_s));
        // Without this the test would also pass if she had never come near him.
        EXPECT_LT(arena.brain().distance, 4);
    }
}

TEST(Catch, SlippingUnderABedAsSheComesWithinReachDoesNotLeaveHerStandingForEver) {
    Arena arena;
    auto& brain = arena.brain();
    brain.bedtargetTemp2 = addSpot(arena, {2, 0, 3});
    beSeen(arena);
    // Three units is inside her reach of four. No frame runs before the hiding flags are set, so
    // he is already hidden the first time she finds him this close.
    arena.putPlayer(arena.herPlace() + Vec3(0, 0, 3));
    brain.playerHidingUnderBed = brain.hidingUnderBed2 = true;
    arena.player.body->setActive(false);

    arena.run(2.5_s);
    EXPECT_FALSE(brain.playerGetCaught);
    EXPECT_EQ(brain.target, brain.bedtargetTemp2);
    EXPECT_GT(brain.timerBed, 1.5f);
    EXPECT_TRUE(
        isNear(arena.vorma.root->forward(), glm::normalize(brain.target->position() - arena.herPlace()), 0.01f));
}

TEST(Catch, SeenGoingIntoACoffinHeIsDraggedOutAfterThreeSeconds) {
    Arena arena;
    auto& brain = arena.brain();
    brain.coffintargetTemp4 = addSpot(arena, {0, 0, 14});
    brain.PlayerCoffinPos = addSpot(arena, {1, 1.5f, 13});
    brain.coffinHead1 = addSpot(arena);
    brain.coffinLock = addSpot(arena);
    brain.optionButton = addSpot(arena);
    beSeen(arena);
    brain.playerHidingInCoffin = brain.hidingInCoffin4 = true;
    arena.player.body->setActive(false);

    ASSERT_TRUE(arena.runUntil([&] { return brain.timerBed > 0; }, 5_s));
    // The clock starts with timerBed, so her walk to the coffin is not part of the three seconds.
    EXPECT_NEAR(arena.timeUntil([&] { return isTaken(arena); }), 3, 0.1f);
    EXPECT_TRUE(arena.player.body->isActive());
    EXPECT_TRUE(isNear(arena.player.body->position(), brain.PlayerCoffinPos->position(), 0.2f));
    EXPECT_FALSE(brain.coffinHead1->isOn() || brain.optionButton->isOn() || arena.hud.allBedButtons->isOn());
}

TEST(Catch, SheTakesHimFromTheCarOnlyWhileItStandsAndSheIsBesideIt) {
    Arena arena;
    auto& brain = arena.brain();
    auto& car = arena.gameController->add<house::checkTheCar>();
    // Disabled, so that carMoving changes only where the test writes it.
    car.setEnabled(false);
    for (Ref<SceneObject>* part : std::initializer_list<Ref<SceneObject>*>{
             &brain.cartargetTemp, &brain.PlayerCarPos, &brain.carHead, &brain.optionButton, &brain.startCarButton,
             &brain.forwardButton, &brain.reverseButton, &brain.engineOnSound, &brain.engineOffSound,
             &brain.engineStartSound, &brain.ObjectHolder}) {
        *part = addSpot(arena, {0, 1.5f, 8});
    }
    brain.playerHidingInCar = brain.hidingInCar = brain.playerStartCar = true;
    arena.player.body->setActive(false);

    EXPECT_FALSE(arena.runUntil([&] { return isTaken(arena); }, 8_s));
    brain.vormaStandBesideCar = car.carMoving = true;
    EXPECT_FALSE(arena.runUntil([&] { return isTaken(arena); }, 5_s));
    // The three seconds count from here; the five spent beside the moving car earned her nothing.
    car.carMoving = false;
    EXPECT_NEAR(arena.timeUntil([&] { return isTaken(arena); }), 3, 0.1f);
    EXPECT_FALSE(brain.playerStartCar || brain.engineOnSound->isOn() || brain.forwardButton->isOn());
}
