/*
 * Checks what she does at a door that bars her way: open it after a wait, rattle it first if it is
 * locked, or give up the noise that drew her. Most tests call her with a noise beyond the doorway
 * and start timing once her brain reports the door, so her walk there does not count.
 */
#include "arena.h"

using namespace antagonist;

namespace {

/// Calls her to the far side of the door, and waits until it has stopped her.
void bringHerToTheDoor(Arena& arena) {
    // She starts on the +z side, so a noise 15 beyond the doorway on the -z side leads her through
    // it.
    arena.makeNoise(Arena::doorway + Vec3(0, 0, -15));
    ASSERT_TRUE(arena.runUntil([&] { return arena.brain().vormaSeeDoor || arena.brain().vormaSeeLockedDoor; }, 5_s));
}

bool doorPlays(Arena& arena, std::string_view clip) {
    return arena.door->get<ClipAnimation>().isPlaying(clip);
}

}  // namespace

TEST(HerDoors, SheStandsTwoSecondsAtAClosedOneThenOpensItAndGoesThrough) {
    Arena arena;
    bringHerToTheDoor(arena);
    const Vec3 stopped = arena.herPlace();
    EXPECT_NEAR(arena.timeUntil([&] { return doorPlays(arena, "InnerdoorOpen"); }), 2, 0.1f);
    EXPECT_TRUE(isNear(arena.herPlace(), stopped, 0.1f));
    EXPECT_TRUE(arena.runUntil([&] { return arena.herPlace().z < Arena::doorway.z - 3; }, 4_s));
}

TEST(HerDoors, OnPatrolSheWalksOnAfterOpeningOneHoweverLongTheFramesAre) {
    for (float frameRate : {144.0f, 30.0f, 23.0f, 19.0f, 14.0f}) {
        Arena arena;
        // From about 7 ms at 144 frames a second to about 71 ms at 14, so her walking on must not
        // hang on small steps.
        arena.frameLength = 1 / frameRate;
        // Moving her patrol target keeps her on patrol, where a noise would put her in another
        // state.
        arena.brain().target->setPosition(Arena::doorway + Vec3(0, 0, -15));
        EXPECT_TRUE(arena.runUntil([&] { return arena.herPlace().z < Arena::doorway.z - 1; }, 15_s)) << frameRate;
    }
}

TEST(HerDoors, SheRattlesALockedOneAndOpensItAfterFourSeconds) {
    Arena arena;
    arena.door->setTag("innerdoorLocked");
    bringHerToTheDoor(arena);
    EXPECT_TRUE(doorPlays(arena, "InnerdoorLocked"));
    EXPECT_NEAR(arena.timeUntil([&] { return doorPlays(arena, "InnerdoorOpen"); }), 4, 0.1f);
}

TEST(HerDoors, AtSteelOrABarSheGivesUpTheNoiseAfterTenSeconds) {
    for (std::string_view tag : {"steeldoorLocked", "bastudoorLocked"}) {
        Arena arena;
        // Stands 0.6 before the doorway on her side, so she meets the slab before the ordinary
        // door.
        auto& slab = arena.scene().create("Slab", {Arena::doorway + Vec3(0, 2, 0.6f)});
        slab.setTag(tag);
        slab.add<BoxCollider>(Vec3(3, 4, 0.1f));
        slab.add<ClipAnimation>();
        bringHerToTheDoor(arena);
        arena.agent().isStopped = true;  // In the house an obstacle holds her back.
        EXPECT_NEAR(arena.timeUntil([&] { return !arena.brain().vormaHearObject; }), 10, 0.1f) << tag;
        EXPECT_EQ(arena.brain().stopSeeLockedDoor, tag == "steeldoorLocked");
        // With the noise forgotten she is back to one of her patrol points.
        EXPECT_TRUE(arena.brain().target->name().starts_with("Nav"));
    }
}
