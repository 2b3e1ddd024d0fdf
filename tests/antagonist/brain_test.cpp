/*
 * Tests her brain in the Arena by setting its fields directly, letting time run and reading back
 * what she did. The cases cover switching her off and on, difficulties out of range, and the time
 * while the player is caught.
 */
#include "arena.h"

using namespace antagonist;

namespace {

float yawOf(const SceneObject& object) {
    const Vec3 facing = object.forward();
    // In radians: 0 when facing along z, a quarter turn when facing along x.
    return std::atan2(facing.x, facing.z);
}

}  // namespace

TEST(Brain, ALaterMorningSwitchesHerOnWithoutStartingHerAfresh) {
    Arena arena;
    auto& brain = arena.brain();
    arena.run(0.5_s);
    const float drawn = brain.number;
    const std::string heading = brain.target->name();

    brain.setEnabled(false);
    // Set while she is off, so a fresh start on switching on would show by clearing them.
    brain.playerInPrison = brain.vormaStandBesideCar = true;
    arena.run(0.5_s);
    brain.setEnabled(true);
    arena.run(0.5_s);
    EXPECT_EQ(brain.number, drawn);
    EXPECT_EQ(brain.target->name(), heading);
    EXPECT_TRUE(brain.playerInPrison && brain.vormaStandBesideCar);
}

TEST(Brain, AStoredDifficultyThatIsNoneOfTheFiveGivesHerTheChasePacesOfNormal) {
    // Both sides of the valid range 0 to 4, including the first value past its end.
    for (const int stored : {-1, 5, 6, 9}) {
        Arena arena{Difficulty(stored)};
        EXPECT_EQ(arena.brain().vormasVarSpeed, 4.3f) << stored;
        EXPECT_EQ(arena.brain().vormasAnimSpeed, 2) << stored;
    }
}

/// A player who has fallen to his death right behind her: she stands idle, and neither turns to him, nor catches him,
/// nor counts her patience; only her bearings are kept up.
TEST(Brain, WhileThePlayerIsCaughtSheOnlyKeepsHerBearings) {
    Arena arena;
    auto& brain = arena.brain();
    arena.run(1_s);
    // She must be walking beforehand, or standing still afterwards would prove nothing.
    ASSERT_GT(glm::length(arena.agent().velocity()), 1);

    brain.playerGetCaught = brain.playerFallDeath = true;
    const float patience = brain.safeTimer;
    // A moment to come to rest before her bearing is noted.
    arena.run(0.1_s);
    const float yaw = yawOf(*arena.vorma.root);
    arena.putPlayer(arena.herPlace() - arena.vorma.root->forward() * 1.0f);
    arena.run(2_s);

    EXPECT_TRUE(brain.playerNearVorma);
    EXPECT_NEAR(yawOf(*arena.vorma.root), yaw, 1e-3f);
    EXPECT_EQ(arena.agent().speed, 0);
    EXPECT_LT(glm::length(arena.agent().velocity()), 0.01f);
    EXPECT_TRUE(arena.clips().isPlaying("idle"));
    EXPECT_FALSE(brain.attackingPlayer);
    EXPECT_EQ(brain.safeTimer, patience);
    // He began more than 40 away, so a small distance shows that it is still being measured.
    EXPECT_LT(brain.distance, 3);
}
