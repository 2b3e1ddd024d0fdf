/*
 * Walks a character about small sets of walls and ramps and checks where it ends up. Each test
 * starts with the player settled on the floor, adds its obstacles, then calls walk(), which runs a
 * frame and makes one move per step. The expected distances follow from a step of 0.02: 80 steps
 * at speed 8 cover 12.8. walk() also gathers whether the ground was ever lost, which many tests
 * check last.
 */
#include "fixtures.h"

namespace {

struct Bumps : ScriptComponent {
    std::vector<MoverHit> hits;
    void onMoverHit(const MoverHit& hit) override { hits.push_back(hit); }
};

class Mover : public ::testing::Test, public PhysicsStage {
protected:
    // The members below are already built when this body runs. The two steps let the player drop
    // the last 0.1 to the floor, and they count towards alwaysGrounded too.
    Mover() {
        floor();
        walk(Vec3(0), 2);
    }

    void walk(Vec3 velocity, int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            frame();
            // Gravity is added as a steady velocity and does not build up from step to step, so it
            // presses the mover down even when the wanted velocity is zero.
            mover.move((velocity + physics().gravity()) * Clock::physicsStep);
            alwaysGrounded = alwaysGrounded && mover.isGrounded();
        }
    }
    void putAt(Vec3 feet) { player.setPosition(feet + axis::up * 1.4f); }
    /// It rises along z from z = 2.
    void ramp(float degrees, float length) {
        const Pose foot{{0, 0, 2}, fromEuler({-degrees, 0, 0})};
        // The slab is shifted down by half its thickness and along by half its length, so the near
        // edge of its top lies exactly at the foot.
        wall(foot * Pose{{0, -0.2f, length / 2}}, {6, 0.4f, length});
    }

    SceneObject& player = scene().create("player", {{0, 1.5f, 0}});
    CharacterMover& mover = player.add<CharacterMover>();
    bool alwaysGrounded = true;
};

}  // namespace

TEST_F(Mover, TakesARampAtFullSpeedBothWaysAndStandsStillOnIt) {
    ramp(35, 10);
    const float top = 10 * std::sin(glm::radians(35.0f)), end = 2 + 10 * std::cos(glm::radians(35.0f));
    wall({{0, top - 0.2f, end + 5}}, {6, 0.4f, 10});
    // These 40 steps cover 6.4, which ends on the slope, between z = 2 and about 10.2. Standing
    // there for 50 steps must not shift the player at all, hence the exact comparison.
    walk({0, 0, 8}, 40);
    const Vec3 halfway = player.position();
    walk(Vec3(0), 50);
    EXPECT_EQ(player.position(), halfway);
    EXPECT_EQ(mover.velocity(), Vec3(0));
    walk({0, 0, 8}, 40);
    EXPECT_TRUE(isNear(mover.feet(), {0, top + mover.skin, 12.8f}, 0.01f));
    walk({0, 0, -8}, 80);
    EXPECT_TRUE(isNear(mover.feet(), {0, mover.skin, 0}, 0.01f));
    EXPECT_TRUE(alwaysGrounded);
}

TEST_F(Mover, CannotClimbASteepSlopeAndSlipsOffOne) {
    ramp(62, 10);
    walk({0, 0, 6}, 100);
    EXPECT_LT(mover.feet().y, 0.1f);
    // At z = 3.5 the slope is about 2.8 high (1.5 * tan 62), so the player drops onto it from
    // above.
    putAt({0, 5, 3.5f});
    walk(Vec3(0), 100);
    EXPECT_LT(mover.feet().y, 0.1f);
    EXPECT_TRUE(mover.isGrounded());
}

TEST_F(Mover, ClimbsLowStepsAtAnySpeedButNotHighOnes) {
    for (const float height : {0.05f, 0.25f, 0.42f, 0.5f, 1.25f}) {
        for (const float speed : {0.5f, 8.0f}) {
            SceneObject& step = wall({{0, height / 2, 6}}, {10, height, 10});
            putAt(Vec3(0));
            // Both speeds cover about 3 along z and 1 along x, past the front of the step at z =
            // 1. A high step may stop the forward motion but not the sideways part, which the
            // check of x shows.
            walk({speed / 3, 0, speed}, int(150 / speed));
            EXPECT_NEAR(mover.feet().y, height < mover.stepHeight ? height : 0, 0.03f) << height << " at " << speed;
            EXPECT_NEAR(mover.feet().x, 1, 0.1f) << height << " at " << speed;
            step.setActive(false);
        }
    }
    EXPECT_TRUE(alwaysGrounded);
}

TEST_F(Mover, GlidesOverSeamsAndRestsInCorners) {
    for (int i = 0; i < 12; ++i) {
        wall({{0, 0.5f, float(i)}}, {8, 1, 1});
        // The face of this side wall is at x = 0.52. Walking diagonally presses the mover against
        // it across the joints of both floor and wall, and only the part of the velocity along z
        // may remain.
        wall({{0.72f, 3, float(i)}}, {0.4f, 4, 1});
    }
    for (const float angle : {0.0f, -50.0f, 40.0f}) {
        SceneObject& end = wall({{0, 3, 10}, fromEuler({0, angle, 0})}, {8, 4, 0.4f});
        putAt({0, 1, 0});
        for (int i = 0; i < 70; ++i) {
            walk({5, 0, 5});
            ASSERT_TRUE(isNear(mover.velocity(), {0, 0, 5}, 0.02f)) << i;
        }
        walk({5, 0, 5}, 50);
        const Vec3 corner = player.position();
        walk({5, 0, 5}, 7);
        EXPECT_EQ(player.position(), corner) << angle;
        EXPECT_EQ(mover.velocity(), Vec3(0));
        end.setActive(false);
    }
    EXPECT_TRUE(alwaysGrounded);
}

TEST_F(Mover, WalksOnTrianglesAndHulls) {
    scene().create("bank").add<MeshCollider>(
        std::vector<Vec3>{{-4, 0, 1}, {-4, 3, 7}, {4, 3, 7}, {-4, 0, 1}, {4, 3, 7}, {4, 0, 1}}, false);
    scene().create("wedge").add<MeshCollider>(
        std::vector<Vec3>{{-4, 3, 7}, {4, 3, 7}, {-4, 0, 7}, {4, 0, 7}, {-4, 0, 13}, {4, 0, 13}});
    // At 0.1 a step, 70 steps end on the ridge at z = 7, the next 70 go down the wedge to the
    // floor beyond z = 13, and 140 lead back to the start.
    walk({0, 0, 5}, 70);
    EXPECT_TRUE(isNear(mover.feet(), {0, 3, 7}, 0.05f));
    walk({0, 0, 5}, 70);
    walk({0, 0, -5}, 140);
    EXPECT_TRUE(isNear(mover.feet(), Vec3(0), 0.05f));
    EXPECT_TRUE(alwaysGrounded);
}

TEST_F(Mover, KeepsItsFeetAndStaysInACrawlspaceWhenItGrowsThere) {
    // The underside is at 1.95, so a height of 1.8 fits below it and 2.76 does not.
    wall({{0, 2, 5}}, {6, 0.1f, 6});
    walk({0, 0, 5}, 50);
    EXPECT_LT(mover.feet().z, 2);
    mover.setHeight(1.8f);
    walk({0, 0, 5}, 30);
    const Vec3 inside = mover.feet();
    EXPECT_GT(inside.z, 4);
    mover.setHeight(2.76f);
    walk(Vec3(0), 20);
    EXPECT_EQ(mover.height(), 2.76f);
    EXPECT_EQ(mover.feet(), inside);
    walk({0, 0, 5}, 60);
    EXPECT_NEAR(mover.bounds().min.y, mover.skin, 1e-3f);
    EXPECT_NEAR(mover.bounds().size().y, 2.76f, 1e-3f);
}

TEST_F(Mover, IsPushedByADoorButNeverThroughAWall) {
    wall({{0, 2, 1.5f}}, {20, 4, 0.1f});
    SceneObject& door = box("door", {{0, 2, -1}}, {10, 4, 0.2f});
    float farthest = 0;
    for (int i = 0; i < 40; ++i) {
        door.translate({0, 0, 0.1f});
        walk(Vec3(0));
        farthest = std::max(farthest, mover.feet().z);
    }
    // The near face of the wall is at 1.45, and the mover stops 0.52 short of it, although the
    // door goes on to z = 3.
    EXPECT_NEAR(farthest, 0.93f, 0.01f);
    EXPECT_TRUE(alwaysGrounded);
}

TEST_F(Mover, ReportsWhatItTouchesUnlessToldToIgnoreIt) {
    Collider& chest = crate({0, 1, 1.6f}, Vec3(2)).get<Collider>();
    const Bumps& bumps = player.add<Bumps>();
    walk({0, 0, 6});
    // One move gives two hits because the part along the ground and the part downwards are
    // reported apart: first the chest, whose near face is at z = 0.6, then the floor.
    ASSERT_EQ(bumps.hits.size(), 2u);
    EXPECT_EQ(&bumps.hits[0].collider, &chest);
    EXPECT_TRUE(isNear(bumps.hits[0].normal, axis::back, 0.01f));
    EXPECT_TRUE(isNear(bumps.hits[0].moveDirection, axis::forward));
    EXPECT_TRUE(isNear(bumps.hits[1].moveDirection, axis::down));

    physics().ignoreCollision(chest, mover);
    walk({0, 0, 6}, 50);
    EXPECT_GT(mover.feet().z, 6);
    EXPECT_TRUE(isNear(chest.self().position(), {0, 1, 1.6f}, 0.03f));
}
