/*
 * The rats are tested twice over: alone on a bare floor, where their pauses and runs can be timed
 * exactly, and in the whole house with Vorma and the player. A rat sits with its collider on until
 * its pause is over, then dashes to a spot drawn beforehand with the collider off, and draws the
 * next spot on stopping. A shot, a bite or a fright ends the pause early. Tests that need it to
 * sit still give it a pause of sixty seconds, so that any run must come from what the test does.
 */
#include <set>

#include "antagonist/creatures/rats.h"
#include "antagonist/noise.h"
#include "antagonist/vorma.h"
#include "art/sounds/rats.h"
#include "platform/animation/animation.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/physics_body.h"
#include "player/damage_overlays.h"
#include "playing/game.h"
#include "scenes/house/wiring/rats.h"
#include "scenes/items/items.h"

using namespace antagonist;
using namespace scenes;

namespace {

/// A rat alone on a bare floor, or in the air with no floor at all.
class RatFloor : public Stage {
public:
    static constexpr Vec3 home{2, 0, 3};

    // Without the floor there is also no surface to walk on, so the rat can find no new spot.
    explicit RatFloor(bool withFloor = true, float waitingTimer = 2) {
        layers::arrange(physics());
        add([&](Scene& scene) {
            if (withFloor) {
                // The box is one unit thick and centred half a unit down, which puts its top at
                // height 0, where the rat's home lies.
                SceneObject& floor = scene.create(names::floor, {{0, -0.5f, 0}});
                floor.setStatic(true);
                floor.add<BoxCollider>(Vec3(40, 1, 40));
                scene.create("Navigation").add<NavSurface>("rat-floor");
            }
            rat = buildRat(scene.create("Rats"), {1, {home}, 4, waitingTimer});
        });
    }

    ratController& mind() const { return rat->get<ratController>(); }
    NavAgent& agent() const { return rat->get<NavAgent>(); }
    // The animator sits on the RatBone child and not on the rat's root.
    std::string state() const { return rat->findDescendant("RatBone")->get<StateAnimator>().state(); }
    bool running() const { return agent().velocity() != Vec3(0); }

    Ref<SceneObject> rat;
};

}  // namespace

TEST(Rats, SitsWithItsBodyToShootAtThenDashesToASpotNearbyAndSitsThere) {
    RatFloor floor;
    floor.run(0.1_s);
    ASSERT_TRUE(floor.mind().wait);
    ASSERT_TRUE(floor.agent().destination());
    // Copied, because the rat draws a new destination as soon as it arrives, and the checks below
    // still need this one.
    const Vec3 spot = *floor.agent().destination();
    // Two steps of at most 4 units each, so 8 in all.
    EXPECT_LE(glm::distance(spot, RatFloor::home), 8) << "within its radius of a point within its radius";
    EXPECT_NEAR(spot.y, 0, 0.3f) << "on the floor";
    EXPECT_EQ(floor.state(), "Idle");
    EXPECT_TRUE(floor.mind().boxCol->enabled());
    // The destination is already set while it sits, so it is the zero speed that holds it in
    // place.
    EXPECT_EQ(floor.agent().speed, 0);
    EXPECT_EQ(floor.rat->position(), RatFloor::home);

    // Starts at 0.1 for the time already run, so that sat measures the whole pause.
    float sat = 0.1f;
    for (; !floor.running() && sat < 5; sat += floor.frameLength) floor.frame();
    EXPECT_NEAR(sat, 2, 0.1f) << "it sits for its waitingTimer";
    floor.run(0.2_s);
    EXPECT_EQ(floor.state(), "Run");
    EXPECT_FALSE(floor.mind().boxCol->enabled()) << "a running rat is not there to be shot";
    EXPECT_EQ(floor.agent().speed, ratController::runSpeed);
    EXPECT_LE(glm::length(floor.agent().velocity()), ratController::runSpeed + 1e-3f);

    ASSERT_TRUE(floor.runUntil([&] { return !floor.running(); }, 3_s));
    // The heights are multiplied away, so only the distance along the floor counts.
    EXPECT_LT(glm::distance(floor.rat->position() * Vec3(1, 0, 1), spot * Vec3(1, 0, 1)), 0.3f);
    floor.frame();
    EXPECT_EQ(floor.state(), "Idle");
    EXPECT_TRUE(floor.mind().boxCol->enabled());
    EXPECT_TRUE(floor.mind().wait) << "a new spot is drawn as soon as it stops";
    EXPECT_NE(*floor.agent().destination(), spot);
}

TEST(Rats, AShotOrABiteCutsItsPauseShortAndOnlyThat) {
    // The shotgun and the teeth both set the pause's seconds to 100.
    {
        SCOPED_TRACE("hit while it sits: it runs off in its next frame");
        // With a pause of sixty seconds a start within a tenth of a second can come only from the
        // hit.
        RatFloor floor(true, 60);
        floor.run(0.5_s);
        ASSERT_TRUE(floor.mind().wait);
        floor.mind().Waittimer = ratController::pauseOver;
        EXPECT_TRUE(floor.runUntil([&] { return floor.running(); }, 0.1_s));
        // The run starts with the count back at zero, so the hit does not shorten a later pause
        // too.
        EXPECT_EQ(floor.mind().Waittimer, 0);
    }
    {
        SCOPED_TRACE("hit while it runs: it skips the next pause, but sits its full time at the one after");
        RatFloor floor(true, 1.5f);
        ASSERT_TRUE(floor.runUntil([&] { return floor.running(); }, 3_s));
        // Set in the middle of a run, when there is no pause to end, so the value is still there
        // when the rat next stops.
        floor.mind().Waittimer = ratController::pauseOver;
        ASSERT_TRUE(floor.runUntil([&] { return !floor.running(); }, 3_s));
        float stood = 0;
        for (; !floor.running() && stood < 3; stood += floor.frameLength) floor.frame();
        EXPECT_LT(stood, 0.1f) << "it ran straight on";
        ASSERT_TRUE(floor.runUntil([&] { return !floor.running(); }, 3_s));
        stood = 0;
        for (; !floor.running() && stood < 3; stood += floor.frameLength) floor.frame();
        // The skipped pause has used up the hit, so the next one lasts its full 1.5 s.
        EXPECT_NEAR(stood, 1.5f, 0.1f);
    }
}

TEST(Rats, ARatWithNoFloorWithinReachKeepsTheSpotThatItHad) {
    RatFloor nowhere(false);
    const Vec3 spot{5, 0, 5};
    // Given by hand, as the rat has no spot of its own here. The draw that follows finds no floor
    // and must leave this one as it was.
    nowhere.agent().setDestination(spot);
    nowhere.run(0.1_s);
    ASSERT_TRUE(nowhere.mind().wait) << "it has looked for a new spot";
    ASSERT_TRUE(nowhere.agent().destination());
    EXPECT_EQ(*nowhere.agent().destination(), spot);
}

TEST(Rats, HerBodyOrABoltMakesItShriekAndRunButNothingElseDoes) {
    const struct {
        std::string_view tag;
        bool frightens;
    } cases[] = {{tags::vorma, true}, {"arrow", true}, {"Untagged", false}};
    for (const auto& [tag, frightens] : cases) {
        SCOPED_TRACE(tag);
        RatFloor floor(true, 60);
        floor.run(0.5_s);
        // It starts three units off and is moved onto the rat later, so that the touch happens
        // while the rat is already sitting.
        SceneObject& intruder = floor.scene().create("Intruder", {RatFloor::home + Vec3(3, 0.3f, 0)});
        intruder.setTag(tag);
        intruder.add<BoxCollider>(Vec3(0.4f));
        // Kinematic, so it stays where the test puts it and does not fall or get pushed aside.
        intruder.add<PhysicsBody>(1).setKinematic(true);
        floor.run(0.1_s);
        intruder.setPosition(RatFloor::home + Vec3(0, 0.3f, 0));
        const bool ran = floor.runUntil([&] { return floor.running(); }, 0.3_s);
        EXPECT_EQ(ran, frightens);
        // The expected count is 1 or 0, so a shriek sounded twice fails as well.
        EXPECT_EQ(timesSounding(floor, art::sounds::ratShrieks()), int(frightens));
    }
}

namespace {

/// The real house with her about, and the store's rat sitting for as long as a test needs.
class RatHouse : public Game {
public:
    explicit RatHouse(int nightmare = 1)
        : Game({{keys::difficulty, int(Difficulty::normal)}, {keys::nightmare, nightmare}}) {}

    SceneObject& rat() const { return *parts().rats.rats[0]; }
    ratController& mind() const { return rat().get<ratController>(); }
    bool running() const { return rat().get<NavAgent>().velocity() != Vec3(0); }
    EnemyAIVorma& brain() const { return *parts().vorma.brain; }

    /// Sits where it is, after the run that it may be on.
    void holdStill() {
        // The long pause is set first, so that whichever stop comes next lasts. A failed assertion
        // here leaves only this helper, and the calling test goes on.
        mind().waitingTimer = 60;
        ASSERT_TRUE(runUntil([&] { return mind().wait && !running(); }, 10_s));
    }
};

}  // namespace

TEST(Rats, RoamTheCellarInANightmareAndAreNowhereOtherwise) {
    for (const int nightmare : {0, 1}) {
        SCOPED_TRACE(nightmare);
        RatHouse house(nightmare);
        EXPECT_EQ(house.parts().rats.group->isActive(), bool(nightmare));
        // The starting places, against which the wandering of both rats is measured after twenty
        // seconds.
        std::array<Vec3, 2> homes;
        for (std::size_t i = 0; i < homes.size(); ++i) homes[i] = house.parts().rats.rats[i]->position();
        bool ran = false;
        for (float t = 0; t < 20; t += 0.1f) {
            house.run(0.1_s);
            // Looked at every tenth of a second and gathered over both rats, so one sighting of
            // either on the run is enough.
            for (const auto& rat : house.parts().rats.rats) ran |= rat->get<NavAgent>().velocity() != Vec3(0);
        }
        EXPECT_EQ(ran, bool(nightmare));
        for (std::size_t i = 0; i < homes.size(); ++i) {
            const Vec3 now = house.parts().rats.rats[i]->position();
            // Each rat must have moved more than half a unit in a nightmare, and neither may have
            // moved otherwise.
            EXPECT_EQ(glm::distance(now, homes[i]) > 0.5f, bool(nightmare)) << i;
            EXPECT_NEAR(now.y, homes[i].y, 0.5f) << "still in the cellar";
        }
        // Compared with an empty set rather than asked for its size, so that a failure prints the
        // names of the missing clips.
        EXPECT_EQ(house.animation().missingClips(), std::set<std::string>());
        EXPECT_EQ(house.scene().unsetReferences(), std::vector<std::string>());
    }
}

TEST(Rats, ABiteHurtsHimSqueaksAndCallsHerToWhereHeStands) {
    RatHouse house;
    house.putVormaAt(house.parts().house.waypoints[11]->position());
    house.holdStill();
    ASSERT_FALSE(house.brain().seePlayer) << "she is up in the loft";
    // Cleared in case something was heard while the rat was settling, so that the bite must call
    // her anew.
    house.brain().vormaHearObject = false;
    // Copied before the bite, as the rat runs off at once and the marker must lie where it was.
    const Vec3 bitten = house.rat().position();
    house.standAt(bitten + Vec3(0.3f, 0, 0));
    house.run(0.1_s);

    EXPECT_TRUE(house.parts().player.camera->get<ClipAnimation>().isPlaying("playerHurt"));
    EXPECT_TRUE(house.parts().gameController->get<player::playerInBeartrap>().bloodScreenTexture->isOn());
    EXPECT_EQ(timesSounding(house, art::sounds::ratBites()), 1);
    EXPECT_TRUE(house.running()) << "it runs off";
    // The target is tested before its name is read, since she may have none in some frame.
    EXPECT_TRUE(house.runUntil([&] { return house.brain().target && house.brain().target->name() == liveMarker; }, 1_s))
        << "she goes to the marker";
    EXPECT_LT(glm::distance(house.brain().target->position(), bitten), 0.5f);
}

TEST(Rats, AShotSendsASittingRatRunning) {
    RatHouse house;
    house.putVormaAt(house.parts().house.waypoints[11]->position());
    house.holdStill();
    // He stands on the open floor of the store, with the rat sitting a few strides to the west of him.
    const Vec3 open = house.parts().house.waypoints[12]->position();
    const Vec3 rat = open + Vec3(-3.5f, 0, 0);
    // Moved only after holdStill, so it goes on with its long pause at the new place.
    house.rat().setPosition(rat);
    house.standAt(open);
    house.run(0.2_s);
    // He faces the rat's side before the items are laid, because they are placed by the direction
    // of his eyes.
    ASSERT_TRUE(house.pilot.lookAt(house.pilot.eye() + Vec3(-1, 0, 0)));
    // Each item is laid, given a moment and picked up before the next, so that the two never lie
    // in front of him together.
    for (const player::Item item : {player::Item::oldShotgun, player::Item::ammo}) {
        const SceneObject& eye = *house.parts().player.seeRay;
        // Just before his eyes, as it lies on its underside.
        const Pose spot{eye.position() + eye.forward() * 0.9f + axis::down * 0.02f,
                        eye.rotation() * fromEuler({0, 90, 0})};
        house.add([&](Scene& scene) { layItem(scene, item, spot); });
        house.run(0.05_s);
        ASSERT_TRUE(house.pilot.press("PickUpButton"));
        house.run(0.05_s);
    }
    // A little above the floor, so that the shot meets the rat's body and not the boards.
    ASSERT_TRUE(house.pilot.lookAt(rat + axis::up * 0.12f));
    // Picking up and aiming took time, so this makes sure that only the shot can have set it
    // running.
    ASSERT_FALSE(house.running());
    ASSERT_TRUE(house.pilot.press("ShootButton"));
    EXPECT_TRUE(house.runUntil([&] { return house.running(); }, 0.3_s));
    // While it runs it cannot be hit again, just as on the bare floor.
    EXPECT_FALSE(house.mind().boxCol->enabled());
}
