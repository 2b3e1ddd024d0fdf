/*
 * Vorma's patrol, her hearing and the markers that noises leave are tested by letting the arena
 * run and reading her brain, agent, clips and voices. A noise leaves a live marker that becomes
 * her target; she runs to it, searches, and then goes back to her rounds. Several checks rest on
 * waits that run out, where the limit itself is the expected result.
 */
#include "antagonist/voice.h"
#include "arena.h"

using namespace antagonist;

TEST(Patrol, SheWalksToAWaypointAndWaitsTenSecondsFromComingWithinFive) {
    Arena arena;
    auto& brain = arena.brain();
    arena.run(1_s);
    EXPECT_FLOAT_EQ(glm::length(arena.agent().velocity()), 1.2f);
    EXPECT_TRUE(arena.clips().isPlaying("Walk"));
    // Two numbers in a row share a waypoint, by integer division: 1 and 2 give Nav1, 3 and 4 give
    // Nav2.
    EXPECT_EQ(brain.target->name(), "Nav" + std::to_string((int(brain.number) + 1) / 2));

    ASSERT_TRUE(arena.runUntil([&] { return brain.waypointStop; }, 60_s));
    // She halts in the first frame within five units, so the distance has barely passed below
    // five.
    EXPECT_NEAR(brain.distanceWaypoint, 5, 0.1f);
    EXPECT_NEAR(arena.timeUntil([&] { return brain.timer > 9.9f; }), 9.9f, 0.1f);
    EXPECT_TRUE(arena.clips().isPlaying("idle"));
    // With the 9.9 s above this makes ten seconds of waiting.
    EXPECT_NEAR(arena.timeUntil([&] { return brain.safeTimer < 1; }), 0.1f, 0.1f);
}

TEST(Patrol, HeldUpForEightySecondsSheTriesAgain) {
    Arena arena;
    arena.run(0.1_s);
    arena.agent().isStopped = true;
    arena.run(0.1_s);
    // The speed is zeroed before the stop is lifted, so she stays put until her brain itself sets
    // a speed again.
    arena.agent().speed = 0;
    arena.agent().isStopped = false;
    // Together with the 0.2 s already run this makes the eighty seconds.
    EXPECT_NEAR(arena.timeUntil([&] { return arena.agent().speed > 0; }), 79.8f, 0.2f);
}

TEST(Patrol, HerStepsSoundWhereSheIsAndTellGravelFromBoards) {
    Arena arena;
    const auto& feet = arena.vorma.bones->get<VormaFootstep>();
    const auto hears = [&](const std::vector<SoundClip>& takes) {
        return std::ranges::any_of(arena.audio().voices(), [&](const Voice& voice) {
            // A step counts only if its voice is placed in the world and lies within a unit of
            // her, so a take played elsewhere does not pass.
            return std::ranges::count(takes, voice.clip) > 0 && voice.carry.placed &&
                   glm::distance(voice.position, arena.herPlace()) < 1;
        });
    };
    EXPECT_TRUE(arena.runUntil([&] { return hears(feet.footstepVorma); }, 3_s));
    EXPECT_FALSE(hears(feet.footstepGrusVorma));
    // Only the floor's tag changes, so the tag alone must decide between the two sets of takes.
    arena.scene().named(names::floor).setTag(tags::gravel);
    EXPECT_TRUE(arena.runUntil([&] { return hears(feet.footstepGrusVorma); }, 3_s));
}

TEST(Hearing, SheRunsAtThePaceOfTheDifficulty) {
    const struct {
        int stored;
        // Practice (4) and a value outside the range (5) run at the pace of normal.
        float speed, clipSpeed;
    } paces[] = {{0, 4.3f, 2}, {1, 3, 1.5f}, {2, 5, 2.7f}, {3, 7, 3.3f}, {4, 4.3f, 2}, {5, 4.3f, 2}};
    for (const auto& [stored, speed, clipSpeed] : paces) {
        Arena arena{Difficulty(stored)};
        // Straight along x, so the x part of her velocity is her whole speed, and so far that even
        // at 7 units a second she is still running after one second.
        arena.makeNoise(Arena::herStart + Vec3(25, 0, 0));
        arena.run(1_s);
        EXPECT_NEAR(arena.agent().velocity().x, speed, 0.01f) << stored;
        EXPECT_FLOAT_EQ(arena.clips().speed("Walk"), clipSpeed) << stored;
    }
}

TEST(Hearing, SheSearchesForEightSecondsThenLaughsAndLaterSetsATrap) {
    for (Difficulty difficulty : {Difficulty::normal, Difficulty::practice}) {
        Arena arena(difficulty);
        auto& brain = arena.brain();
        brain.bearTrap = arena.scene().makeTemplate("Trap", [](SceneObject&) {});
        arena.makeNoise(Arena::herStart + Vec3(15, 0, 0));
        // At 4.3 units a second the 15 units take about 3.5 s, well inside the limit.
        ASSERT_TRUE(arena.runUntil([&] { return brain.VormaSearching; }, 5_s));
        arena.run(2_s);
        EXPECT_TRUE(arena.clips().isPlaying("Look"));
        EXPECT_EQ(arena.agent().velocity(), Vec3(0));

        // Two of the eight seconds have gone by already.
        EXPECT_NEAR(arena.timeUntil([&] { return !brain.VormaSearching; }), 6, 0.1f);
        EXPECT_FALSE(brain.vormaHearObject);
        EXPECT_EQ(arena.count(liveMarker), 0);
        EXPECT_TRUE(brain.vormaSounds->get<AudioPlayer>().isPlaying());

        const float trapAfter = arena.timeUntil([&] { return arena.count("Trap(Clone)") > 0; }, 20);
        // On practice the wait runs out at its limit of 20, which means that no trap came; on
        // normal it comes 11 s after the search.
        EXPECT_NEAR(trapAfter, difficulty == Difficulty::practice ? 20 : 11, 0.1f);
    }
}

TEST(Hearing, FromANoiseOutOfHerReachSheSearchesWhereHerWayEnds) {
    // High over the floor, as in a crawl space that she cannot enter: no way leads within five units of it.
    Arena arena;
    auto& brain = arena.brain();
    // Seven units up, no point of the floor is within the five units at which she would count as
    // arrived.
    arena.makeNoise(Arena::herStart + Vec3(15, 7, 0));
    // Long enough for any door to have held her up.
    const float searchingAfter = arena.timeUntil([&] { return brain.VormaSearching; }, 30);
    EXPECT_GT(searchingAfter, 15);
    ASSERT_LT(searchingAfter, 22);
    // Still out of reach, so the search began because her way had ended and not because she had
    // arrived.
    EXPECT_GT(brain.distanceWaypoint, 5);
    EXPECT_NEAR(arena.herPlace().x, Arena::herStart.x + 15, 1.5f);
    EXPECT_TRUE(
        arena.runUntil([&] { return !brain.VormaSearching && glm::length(arena.agent().velocity()) > 0; }, 10_s));
}

TEST(Markers, EachPlacementLeavesWhatItShould) {
    using enum MarkerPlacement;
    const struct {
        MarkerPlacement placement;
        std::string_view before;
        // How many markers of each name remain after 0.6 s. A superseded marker already present
        // keeps plain and delayedCleanUp from placing a new one, but not alwaysPlacing.
        int live, superseded;
    } cases[] = {
        {plain, "", 1, 0},          {plain, liveMarker, 1, 1},          {plain, supersededMarker, 0, 0},
        {delayedCleanUp, "", 1, 0}, {delayedCleanUp, liveMarker, 1, 0}, {delayedCleanUp, supersededMarker, 0, 0},
        {alwaysPlacing, "", 1, 0},  {alwaysPlacing, liveMarker, 1, 0},  {alwaysPlacing, supersededMarker, 1, 0},
    };
    for (const auto& [placement, before, live, superseded] : cases) {
        SCOPED_TRACE(testing::Message() << int(placement) << " after " << before);
        Arena arena;
        arena.scene().create(before);
        const Vec3 where = Arena::herStart + Vec3(20, 0, 0);
        EXPECT_EQ(arena.makeNoise(where, placement).spawned, live == 1);
        arena.run(0.4_s);
        // The comparison gives 0 or 1, the count wanted: at 0.4 s an older live marker has been
        // superseded but not yet cleared, whatever the placement. By 0.6 s only plain still keeps
        // it.
        EXPECT_EQ(arena.count(supersededMarker), before == liveMarker);
        arena.run(0.2_s);
        EXPECT_EQ(arena.count(liveMarker), live);
        EXPECT_EQ(arena.count(supersededMarker), superseded);
        // Where no marker was placed she must keep to her first waypoint.
        EXPECT_TRUE(isNear(arena.brain().target->position(), live ? where : arena.brain().nav[0]->position()));
    }
}

TEST(Markers, ASourceLeftBesideThePlayerCallsHerAndGoesButItsMarkerStays) {
    Arena arena;
    const Ref source = arena.scene().instantiate(arena.noises.source, {Arena::hideout + Vec3(2, 2, 0)});
    arena.run(0.1_s);
    EXPECT_TRUE(arena.brain().vormaHearObject);
    arena.run(5.1_s);
    // The Ref turns false once its object is destroyed, so this shows that the source has gone.
    EXPECT_FALSE(source);
    EXPECT_EQ(arena.count(liveMarker), 1);
}
