/*
 * Walks an agent through a small house with two storeys and checks where it arrives, how it moves
 * and how obstacles change the way. Each test builds its own TwoStoreys, which sets up the solids
 * first and the surface after them. walkTo drives the stage frame by frame until the agent stands
 * still, and its callback checks what must hold on the way. Obstacle changes need some frames
 * before a path query shows them.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "support/stage.h"

namespace {

/// Two floors of 20 × 10, one over the other, joined by a ramp along their north side that climbs toward +x.
/// Downstairs a wall at x = 10 has a doorway from z = 3.8 to 6.2, and an island of floor lies out of reach.
struct TwoStoreys : Stage {
    SceneObject& walker = scene().create("walker", {{2, 0, 5}});
    // Members are set up before the constructor body, so the agent exists before there is any
    // surface to walk on.
    NavAgent& agent = walker.add<NavAgent>();

    TwoStoreys() {
        solid({{0, -1, 0}, {20, 0, 10}});
        solid({{0, -1, 10}, {4, 0, 14}});
        solid({{0, 5.5f, 0}, {20, 6, 10}});
        solid({{14, 5.5f, 10}, {20, 6, 14}});
        // The two walls fill x = 9.8 to 10.2 up to the ceiling at 5.5 and leave the doorway
        // between them as the only way through downstairs.
        solid({{9.8f, 0, 0}, {10.2f, 5.5f, 3.8f}});
        solid({{9.8f, 0, 6.2f}, {10.2f, 5.5f, 10}});
        solid({{24, -1, 0}, {30, 0, 10}});
        SceneObject& ramp = scene().create("ramp");
        ramp.setStatic(true);
        // From x = 4 to 14 the ramp climbs 6, a slope of 0.6 or about 31 degrees. Its ends meet
        // the landings at both heights.
        ramp.add<MeshCollider>(
            std::vector<Vec3>{{4, 0, 10}, {4, 0, 14}, {14, 6, 10}, {14, 6, 14}, {14, 0, 10}, {14, 0, 14}});
        scene().create("surface").add<NavSurface>("test");
    }

    void solid(const Bounds& box) {
        SceneObject& object = scene().create("solid", {box.centre()});
        object.setStatic(true);
        object.add<BoxCollider>(box.size());
    }

    /// Gives the destination anew in every frame, as a brain does.
    void walkTo(
        Vec3 point, const std::function<void()>& eachFrame = [] {}) {
        agent.setDestination(point);
        // An agent that has not started yet also has no velocity, so it gets a tenth of a second
        // to set off before standing still counts as arrival.
        run(0.1_s);
        const auto arrived = [&] {
            agent.setDestination(point);
            eachFrame();
            return agent.velocity() == Vec3(0);
        };
        ASSERT_TRUE(runUntil(arrived, 30_s));
    }
};

TEST(NavAgent, ClimbsToAnotherStoreyWithItsFeetOnTheRampAndStandsExactlyStill) {
    TwoStoreys house;
    house.walkTo({2, 6, 5}, [&] {
        const Vec3 at = house.walker.position();
        if (at.z > 10.2f) {
            // Beyond z = 10.2 the agent is on the ramp or a landing. At x = 9 its feet belong at
            // (9 - 4) * 0.6 = 3; the clamp covers the landings at 0 and 6.
            EXPECT_NEAR(at.y, glm::clamp((at.x - 4) * 0.6f, 0.0f, 6.0f), 0.05f);
        }
        EXPECT_LE(glm::length(house.agent.velocity()), house.agent.speed + 1e-3f);
    });
    EXPECT_TRUE(isNear(house.walker.position(), {2, 6, 5}, 0.05f));
    EXPECT_LT(house.walker.forward().x, -0.8f) << "it faces the way it came";
}

TEST(NavAgent, GoesToTheNearestPointItCanReach) {
    struct Case {
        Vec3 asked, reached;
    };
    // In turn: the island, where it stops at the edge facing it; a point in the air, 2.6 above one
    // floor and 3.4 below the other, so the lower one wins; a point outside the house; and no
    // number at all, which leaves it where it started.
    for (const Case& c : {Case{{27, 0, 5}, {19.3f, 0, 5}}, Case{{16, 2.6f, 2}, {16, 0, 2}},
                          Case{{5, 0, -3}, {5, 0, 0.7f}}, Case{{NAN, 0, 0}, {2, 0, 5}}}) {
        TwoStoreys house;
        house.walkTo(c.asked);
        EXPECT_TRUE(isNear(house.walker.position(), c.reached, 0.35f));
    }
}

TEST(NavAgent, ObeysItsSettingsAndKeepsWhatAScriptWrites) {
    TwoStoreys house;
    house.agent.setDestination({18, 0, 5});
    house.run(1_s);
    house.agent.speed = 0;
    house.run(0.05_s);
    EXPECT_EQ(house.agent.velocity(), Vec3(0));

    // The script moves the walker upstairs itself, and the agent must go on from there instead of
    // pulling it back.
    house.walker.setPose({{18, 6, 2}, fromEuler({0, 45, 0})});
    house.agent.speed = 7;
    house.agent.stoppingDistance = 3;
    house.agent.updateRotation = false;
    house.walkTo({2, 6, 2});
    // The way leads from x = 18 to x = 2 and stops 3 short, at 5. The heading of 45 stays because
    // updateRotation is off.
    EXPECT_TRUE(isNear(house.walker.position(), {5, 6, 2}, 0.1f));
    EXPECT_NEAR(house.walker.eulerAngles().y, 45, 0.01f);
}

TEST(NavObstacle, CutsTheMeshOnlyWhileItCarvesAndFollowsItsObject) {
    TwoStoreys house;
    const auto doorwayIsFree = [&] {
        house.run(0.1_s);
        return house.navigation().findPath({2, 0, 5}, {18, 0, 5}).complete;
    };
    SceneObject& hinge = house.scene().create("door", {{10, 0, 3.8f}});
    // The offset puts the hinge at the edge of the leaf, which thus spans z = 3.8 to 6.2, the
    // whole doorway, and reaches up to y = 4.
    NavObstacle& leaf = hinge.add<NavObstacle>(Vec3(0.15f, 4, 2.4f), Vec3(0, 2, 1.2f));
    EXPECT_TRUE(doorwayIsFree());
    leaf.setCarving(true);
    EXPECT_FALSE(doorwayIsFree());
    EXPECT_TRUE(house.navigation().sample({10, 6, 5}, 0.3f)) << "the storey above is whole";
    leaf.setEnabled(false);
    EXPECT_TRUE(doorwayIsFree());

    leaf.setEnabled(true);
    hinge.setEulerAngles({0, 120, 0});
    EXPECT_TRUE(doorwayIsFree());
    // Turned by 120 degrees, the tip lies near (12.1, 0, 2.6). The goal is behind the leaf, so the
    // agent has to go round this tip.
    const Vec3 tip = hinge.pose().apply({0, 0, 2.4f});
    EXPECT_FALSE(house.navigation().sample(tip, 0.3f));
    house.walkTo({11.2f, 0, 0.8f}, [&] { EXPECT_GT(glm::distance(house.walker.position(), tip), 0.35f); });
    EXPECT_TRUE(isNear(house.walker.position(), {11.2f, 0, 0.8f}, 0.1f));
}

}  // namespace

TEST(NavAgent, TurnsNoFasterThanItsRateAndTakesASharpCornerAtItsCornerSpeed) {
    for (const float cornerSpeed : {std::numeric_limits<float>::infinity(), 1.0f}) {
        TwoStoreys house;
        // With a frame as long as a physics step, the turn between two frames divided by the frame
        // length is the true rate.
        house.frameLength = Clock::physicsStep;
        house.walker.setRotation(fromEuler({0, -90, 0}));  // facing away from where it goes
        house.agent.speed = 6;
        house.agent.angularSpeed = 270;
        house.agent.cornerSpeed = cornerSpeed;
        const auto headingNow = [&] {
            return glm::degrees(std::atan2(house.walker.forward().x, house.walker.forward().z));
        };
        float fastestTurn = 0, fastestFacingAway = 0;
        std::optional<float> heading;
        house.walkTo({8, 0, 5}, [&] {
            const float now = headingNow();
            // The first frame only sets the starting heading, so it counts as no turn.
            if (!heading) heading = now;
            // The remainder takes the short way round: from 179 to -179 degrees is 2, not 358.
            fastestTurn = std::max(fastestTurn, std::abs(std::remainder(now - *heading, 360.0f)) / house.frameLength);
            heading = now;
            if (house.walker.forward().x < 0)
                fastestFacingAway = std::max(fastestFacingAway, glm::length(house.agent.velocity()));
        });
        EXPECT_LT(fastestTurn, 271) << cornerSpeed;
        // With a corner speed of 1 it has to turn before it hurries. With no limit it gathers
        // speed while still facing away, which takes a moment at 270 degrees a second.
        if (cornerSpeed < house.agent.speed) {
            EXPECT_LT(fastestFacingAway, cornerSpeed + 1e-3f);
        } else {
            EXPECT_GT(fastestFacingAway, 2) << "it runs on sideways";
        }
    }
}
