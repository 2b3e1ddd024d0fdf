#include "arena.h"
#include "scenes/antagonist/merovel_rig.h"

using namespace antagonist;

namespace {

/// Merovel in the arena, with Vorma asleep. She starts where Vorma would, and he stands before her.
class MerovelArena : public Arena {
public:
    MerovelArena() {
        vorma.root->setActive(false);
        putPlayer(inFront);
        merovel = add([](Scene& scene) { return scenes::buildMerovel(scene, {herStart}); });
        merovel.root->setActive(true);
        frame();
    }

    static constexpr Vec3 inFront = herStart + Vec3(0, 0, 3);

    AIfollow& her() const { return *merovel.brain; }
    /// What the chase trigger does.
    void setOnHim() const { her().seePlayer = her().FollowPlayer = true; }

    scenes::MerovelParts merovel;
};

TEST(MerovelSight, HerEyeAloneNeverStartsAHuntAndKeepsOneAliveOnlyWhileItMeetsHim) {
    MerovelArena arena;
    arena.run(6_s);
    EXPECT_FALSE(arena.her().seePlayer || arena.her().attackingPlayer) << "she saw him and went for him unbidden";

    arena.putPlayer(arena.merovel.root->position() + arena.merovel.root->forward() * 3.0f);
    arena.setOnHim();
    ASSERT_TRUE(arena.runUntil([&] { return arena.her().attackingPlayer; }, 2_s));
    arena.run(12_s);
    EXPECT_TRUE(arena.her().seePlayer) << "while he stands before her sword the memory does not run down";

    // Out of sight behind the wall she forgets him after 10 s, stands 15 s and walks off.
    arena.putPlayer(Arena::hideout);
    const float forgot = arena.timeUntil([&] { return !arena.her().seePlayer; }, 12);
    EXPECT_NEAR(forgot, 10, 0.2f);
    const float walked = arena.timeUntil([&] { return arena.merovel.root->get<NavAgent>().speed > 0; }, 20);
    EXPECT_NEAR(walked, 15, 0.2f);
    EXPECT_FALSE(arena.her().FollowPlayer || arena.her().attackingPlayer);
}

TEST(MerovelSight, TheWardrobeCutsHerMemoryToFourSecondsOnceEachTimeHeHides) {
    MerovelArena arena;
    arena.putPlayer(Arena::hideout);
    arena.setOnHim();
    arena.frame();
    AIfollow& her = arena.her();
    EXPECT_GT(her.playerVisibleTimer, 9);
    her.playerHiding = true;
    arena.frame();
    EXPECT_NEAR(her.playerVisibleTimer, 4, 0.05f);
    her.playerVisibleTimer = 9;  // As a sight of him through the eye ray would.
    arena.frame();
    EXPECT_GT(her.playerVisibleTimer, 8.9f) << "cut twice in one hiding";
    her.playerHiding = false;
    arena.frame();
    her.playerHiding = true;
    arena.frame();
    EXPECT_NEAR(her.playerVisibleTimer, 4, 0.05f);
}

TEST(MerovelSight, BesideHerSheTurnsUprightToFaceHimAndHerEyeMeetsHim) {
    MerovelArena arena;
    arena.putPlayer(MerovelArena::herStart + Vec3(3, 0, 0));
    arena.setOnHim();
    ASSERT_TRUE(arena.runUntil([&] { return arena.her().PlayerVisible; }, 2_s)) << "she never turned to him";
    EXPECT_TRUE(isNear(arena.merovel.root->rotation() * axis::up, axis::up, 0.01f)) << "she leans to face his middle";
}

}  // namespace
