/*
 * Plays the crow's room in the whole game: a pilot walks, looks and presses buttons, and the tests
 * read the outcome from the crow's control, from which of its figures is active, and from the
 * inventory. The fixture lays a cogwheel in the cage, and each test then reaches for it, feeds the
 * bird or shoots. The bird is shown by separate objects for perching, flying out, eating and
 * flying back, so an active object tells where it is. Time moves only when a test runs the game,
 * which makes the waits between checks part of what is tested.
 */
#include "antagonist/creatures/crow.h"

#include "antagonist/vorma.h"
#include "art/mechanisms/crow_cage.h"
#include "art/sounds/crow.h"
#include "player/items/inventory.h"
#include "playing/game.h"
#include "scenes/items/items.h"

using antagonist::CrowControl;
using player::Item;
using scenes::RoomId;

namespace {

/// The player in the crow room, with the second cogwheel lying in the cage behind the crow.
class Crow : public testing::Test {
protected:
    Crow() {
        game.add([&](Scene& scene) { guarded = scenes::layItem(scene, Item::kugg2, cellar().crowCageFloor); });
        game.run(0.1_s);
    }

    const scenes::CellarParts& cellar() const { return game.parts().house.cellar; }
    CrowControl& crow() { return game.parts().crow.crow->get<CrowControl>(); }
    const std::string& mood() { return crow().CrowAnimHolder->state(); }
    // Dereferences without a check, so call it only while the item still lies in the scene.
    SceneObject& item() { return *guarded; }
    player::InventoryController& inventory() { return game.parts().gameController->get<player::InventoryController>(); }
    antagonist::EnemyAIVorma& her() { return *game.parts().vorma.brain; }

    /// A spot of floor in the cage's own coordinates.
    void standBeforeCage(Vec3 at = {1, 0, 2.4f}) {
        const Vec3 floor = cellar().crowCage.apply(at);
        // Only x and z come from the cage's pose; the height is the room's floor, so he stands on
        // the ground however high the cage is set.
        game.standAt({floor.x, scenes::planOf(RoomId::crowRoom).floor(), floor.z});
        game.run(0.2_s);
    }
    /// Laid at his feet and picked up, as a load goes into the weapon in his hand.
    void take(Item what) {
        const Vec3 spot = game.pilot.feet() + Vec3(0.8f, 0.05f, 0);
        game.add([&](Scene& scene) { scenes::layItem(scene, what, {spot}); });
        // The look has to come first, as the button depends on what he is looking at. If the look
        // fails, the press is not tried.
        ASSERT_TRUE(game.pilot.lookAt(spot + axis::up * 0.05f) && game.pilot.press("PickUpButton"));
        game.run(0.6_s);
    }
    void fillBowl() {
        const Vec3 bowl = cellar().crowBowl.position;
        // The point lies on the line from the bowl towards the cage, 1.8 from the bowl however far
        // apart the two are.
        ASSERT_TRUE(game.pilot.walkTo(bowl + glm::normalize(cellar().crowCage.position - bowl) * 1.8f));
        // The seed must be in his hand before he presses; the button that picks things up is also
        // the one that fills the bowl.
        game.give(Item::birdSeed);
        game.run(0.2_s);
        ASSERT_TRUE(game.pilot.lookAt(bowl + axis::up * 0.1f) && game.pilot.press("PickUpButton"));
    }

    Game game;
    Ref<SceneObject> guarded;
};

TEST_F(Crow, AHandThatReachesPastItIsPeckedAndTheCryBringsHerWhenTheAttackEnds) {
    standBeforeCage();
    ASSERT_TRUE(game.pilot.lookAt(item().position() + axis::up * 0.1f));
    game.run(0.1_s);
    // With the bird at home the item offers UseButton instead, and pressing that is what provokes
    // the peck.
    EXPECT_FALSE(game.scene().findByName("PickUpButton")) << "the item can be taken with the crow at home";
    ASSERT_TRUE(game.pilot.press("UseButton"));
    game.run(0.1_s);
    EXPECT_EQ(mood(), CrowControl::attackState);
    EXPECT_FALSE(inventory().holds(Item::kugg2));

    // This makes 1.3 s since the press, with the attack still going. The next wait makes 1.6 s, so
    // the attack must end, and the cry be heard, between the two.
    game.run(1.2_s);
    EXPECT_FALSE(her().vormaHearObject) << "she is called as the attack starts";
    EXPECT_FALSE(game.scene().findByName("NoiseSource(Clone)"));
    game.run(0.3_s);
    EXPECT_EQ(mood(), CrowControl::idleState);
    EXPECT_TRUE(her().vormaHearObject) << "a player who stays at the cage is heard";
    EXPECT_FALSE(crow().playerSteal);
    EXPECT_FALSE(crow().isAttacking);
}

TEST_F(Crow, SeedSendsItOutOfItsOpenedCageToEatAndWhatItGuardsCanBeTakenUntilItIsBack) {
    SceneObject& door = *game.parts().crow.cageDoor;
    // A copy taken before the door moves, to measure the swing against.
    const Pose shut = door.pose();
    fillBowl();
    game.run(0.1_s);
    EXPECT_TRUE(crow().isFlying);
    EXPECT_EQ(door.tag(), untagged) << "the door is shut";
    EXPECT_TRUE(door.get<ClipAnimation>().isPlaying(CrowControl::doorClip));
    EXPECT_TRUE(game.parts().crow.bowl->findDescendant("Seed")->isActive());
    EXPECT_EQ(game.parts().crow.bowl->tag(), untagged) << "the bowl can be filled twice";
    EXPECT_TRUE(inventory().holds(Item::birdSeed)) << "the seed stays in his hand";
    game.run(1.2_s);
    EXPECT_TRUE(game.parts().crow.eating->isActive());
    EXPECT_FALSE(game.parts().crow.perched->isActive());
    // The door's position is its hinge, so a proper swing turns the object without shifting it.
    EXPECT_LT(glm::distance(door.position(), shut.position), 0.01f) << "the door has come off its hinge";
    // The leaf reaches along +x from its hinge.
    const Vec3 leaf = door.pose().rotation * Vec3(1, 0, 0), leafShut = shut.rotation * Vec3(1, 0, 0);
    // Both vectors have length one, so the dot product is the cosine of the swing: below -0.3
    // means more than about 107 degrees.
    EXPECT_LT(glm::dot(leaf, leafShut), -0.3f) << "the door has not swung wide";

    standBeforeCage();
    ASSERT_TRUE(game.pilot.lookAt(item().position() + axis::up * 0.1f) && game.pilot.press("PickUpButton"));
    game.run(0.5_s);
    EXPECT_TRUE(inventory().holds(Item::kugg2));
    EXPECT_FALSE(crow().playerSteal);

    // The waits since the bowl was filled now add up to 0.1 + 1.2 + 0.2 + 0.5 + 5.5 = 7.5 s, just
    // past the time at which the bird is due home.
    game.run(5.5_s);
    EXPECT_FALSE(crow().isFlying) << "7.2 s after the seed";
    EXPECT_TRUE(game.parts().crow.perched->isActive());
    EXPECT_TRUE(game.parts().crow.guard->isActive());
    EXPECT_FALSE(game.parts().crow.bowl->findDescendant("Seed")->isActive()) << "it has eaten the seed";
    EXPECT_EQ(game.parts().crow.bowl->tag(), CrowControl::bowlTag);
    EXPECT_TRUE(crow().burdoorIsOpen) << "the door stays open";
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the names.
    EXPECT_EQ(game.scene().unsetReferences(), std::vector<std::string>());

    // A second filling works only if the bowl got its tag back and the first seed was cleared
    // away.
    fillBowl();
    game.run(0.1_s);
    EXPECT_TRUE(crow().isFlying) << "it can be fed again";
    EXPECT_TRUE(game.parts().crow.bowl->findDescendant("Seed")->isActive());
}

TEST_F(Crow, ItsWingsAreDrawnInThroughTheCageDoorAndFoldedAsItLandsThereAndBack) {
    using namespace art::crowCage;
    const Pose cage = cellar().crowCage;
    // Undoes the cage's place and turn, so that a bone can be compared with the door posts along x
    // and with the door's plane along z.
    const auto inCage = [&](const SceneObject& flyer, std::string_view bone) {
        const Vec3 at = flyer.findDescendant(bone)->position();
        return glm::inverse(cage.rotation) * (at - cage.position);
    };
    // The wing joints reach well short of the feathers' ends, so they must keep clear of the door posts.
    const float leftPost = hinge.x + 0.1f, rightPost = hinge.x + doorSize.x - 0.1f;
    int framesAtDoor = 0, landings = 0;
    float widestAtDoor = 0;
    std::array<float, 2> spanAtLanding{};
    const SceneObject* last = nullptr;
    float lastSpan = 0;
    // Called as the condition of runUntil, but only to take measurements: it returns false on
    // every path, so the run lasts its full time.
    const auto watch = [&] {
        SceneObject* flyer = crow().CrowFlyEat->isActive()    ? &*crow().CrowFlyEat
                             : crow().CrowFlyBack->isActive() ? &*crow().CrowFlyBack
                                                              : nullptr;
        // A landing is the first frame with no flyer after a frame that had one; lastSpan still
        // holds the wings' width from that earlier frame. The index is capped at 1, so a third
        // landing would not write past the array, and the count of landings would still give it
        // away.
        if (!flyer && last) spanAtLanding[std::min(landings++, 1)] = lastSpan;
        last = flyer;
        if (!flyer) return false;
        const Vec3 left = inCage(*flyer, "CrowWingTipLeft"), right = inCage(*flyer, "CrowWingTipRight");
        lastSpan = glm::distance(left, right);
        // The door lies in the cage's front plane, at half its depth. Only frames with the body
        // within 0.2 of that plane are judged.
        if (std::abs(inCage(*flyer, "CrowBody").z - size.z / 2) < 0.2f) {
            ++framesAtDoor;
            // Measures how far a wing tip passes a post: a tip 0.05 outside gives 0.05, and one
            // between the posts gives a negative number that leaves the starting 0. The smaller
            // and larger x are taken because left and right change sides when the bird flies the
            // other way.
            widestAtDoor =
                std::max({widestAtDoor, leftPost - std::min(left.x, right.x), std::max(left.x, right.x) - rightPost});
        }
        return false;
    };
    fillBowl();
    EXPECT_FALSE(game.runUntil(watch, 7.5_s));
    // Guards the next check, which would hold by itself if no frame had been measured at the door.
    EXPECT_GT(framesAtDoor, 4) << "it is seen at the door on the way out and back";
    EXPECT_LE(widestAtDoor, 0) << "a wing passes through the bars beside the door";
    EXPECT_EQ(landings, 2);
    for (const float span : spanAtLanding) EXPECT_LT(span, 0.45f) << "it lands with its wings spread";
}

TEST_F(Crow, AShotIntoTheCageMakesItFlutterOutOnceAndAfterThatOnlyCry) {
    standBeforeCage();
    game.give(Item::oldShotgun);
    take(Item::ammo);
    // Aimed at the door and not at the bird, since a shot that hits the bird kills it.
    ASSERT_TRUE(game.pilot.lookAt(game.parts().crow.cageDoor->position() + Vec3(0, 0.3f, 0)) &&
                game.pilot.press("ShootButton"));
    game.run(0.1_s);
    EXPECT_TRUE(crow().crowGetShoot);
    EXPECT_TRUE(crow().CrowFlyEat->isActive());
    EXPECT_EQ(game.parts().crow.cageDoor->tag(), untagged) << "a shot opens the door";
    EXPECT_EQ(timesSounding(game, art::sounds::crowShotAt()), 1);
    // The whole flutter is followed in steps: flying out at 0.1 s, flying back at 0.4 s and
    // perched again at 0.7 s.
    game.run(0.3_s);
    EXPECT_TRUE(crow().CrowFlyBack->isActive());
    game.run(0.3_s);
    EXPECT_TRUE(game.parts().crow.perched->isActive());
    EXPECT_FALSE(crow().shootInBur);
    EXPECT_TRUE(crow().crowNotShotAgain);

    // A bolt into the cage is a shot into it too, and now the crow only cries.
    game.run(1_s);
    game.give(Item::armborst);
    take(Item::arrow);
    ASSERT_TRUE(game.pilot.lookAt(cellar().crowCage.apply({-0.6f, art::crowCage::floorHeight + 0.3f, 0})) &&
                game.pilot.press("ArrowButton"));
    // A bolt needs time to reach the cage, so its cry is waited for, where the gun's was checked
    // after a fixed 0.1 s.
    ASSERT_TRUE(game.runUntil([&] { return timesSounding(game, art::sounds::crowShotAt()) > 0; }, 1_s));
    EXPECT_FALSE(crow().CrowFlyEat->isActive());
    EXPECT_TRUE(game.parts().crow.perched->isActive());
    EXPECT_TRUE(game.parts().crow.crow->isActive()) << "a bolt does not harm it";
}

TEST_F(Crow, WhileItEatsABoltAtItOnlyMakesItCryAndOneIntoTheCageFluttersItWhenItIsBack) {
    fillBowl();
    game.run(1.3_s);
    ASSERT_TRUE(game.parts().crow.eating->isActive());
    game.give(Item::armborst);
    take(Item::arrow);
    ASSERT_TRUE(game.pilot.lookAt(game.parts().crow.eating->position() + Vec3(0, 0.4f, 0)) &&
                game.pilot.press("ArrowButton"));
    ASSERT_TRUE(game.runUntil([&] { return timesSounding(game, art::sounds::crowShotAt()) > 0; }, 1_s));
    EXPECT_TRUE(game.parts().crow.eating->isActive()) << "it goes on eating";
    EXPECT_TRUE(game.parts().crow.crow->isActive());

    take(Item::arrow);
    ASSERT_TRUE(game.pilot.lookAt(cellar().crowCage.apply({0, art::crowCage::floorHeight + 0.4f, 0})) &&
                game.pilot.press("ArrowButton"));
    // The cage is empty now, yet the hit is remembered in shootInBur. It turns into a flutter only
    // after isFlying has gone down.
    ASSERT_TRUE(game.runUntil([&] { return crow().shootInBur; }, 1_s));
    game.run(0.5_s);
    EXPECT_FALSE(crow().crowGetShoot) << "not while it is out";
    ASSERT_TRUE(game.runUntil([&] { return !crow().isFlying; }, 6_s));
    game.run(0.05_s);
    EXPECT_TRUE(crow().crowGetShoot) << "as soon as it is home";
    EXPECT_TRUE(crow().CrowFlyEat->isActive());
}

/// The crow shot dead in its cage, or at its bowl.
class CrowShotDead : public Crow, public testing::WithParamInterface<bool> {};

TEST_P(CrowShotDead, WhereItWasAndSheIsEnragedAndWhatItGuardedCanBeTaken) {
    const bool eating = GetParam();
    if (eating) {
        fillBowl();
        game.run(1.4_s);
    } else {
        standBeforeCage({2.6f, 0, -0.2f});
    }
    // Chosen after the feeding, because the eating and the perched bird are two objects, and only
    // the one on show can be hit.
    SceneObject& bird = *(eating ? game.parts().crow.eating : game.parts().crow.perched);
    game.give(Item::oldShotgun);
    take(Item::ammo);
    ASSERT_TRUE(game.pilot.lookAt(bird.position() + Vec3(0, eating ? 0.35f : 0.5f, 0)) &&
                game.pilot.press("ShootButton"));
    game.run(0.1_s);
    EXPECT_FALSE(game.parts().crow.crow->isActive());
    // Together these two lines demand the right dead figure and forbid the other.
    EXPECT_EQ(bool(game.scene().findByName("CrowBurDead")), !eating);
    EXPECT_EQ(bool(game.scene().findByName("CrowEatDead")), eating);
    EXPECT_TRUE(her().playerHaveTeddy) << "she is enraged";

    // The same reach past a living bird is pecked; with the bird dead the item offers PickUpButton
    // again.
    standBeforeCage({2.6f, 0, -0.2f});
    ASSERT_TRUE(game.pilot.lookAt(item().position() + axis::up * 0.1f) && game.pilot.press("PickUpButton"));
    game.run(0.5_s);
    EXPECT_TRUE(inventory().holds(Item::kugg2));
}

INSTANTIATE_TEST_SUITE_P(InItsCageOrAtItsBowl, CrowShotDead, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AtItsBowl" : "InItsCage"; });

}  // namespace
