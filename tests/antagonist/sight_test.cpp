/*
 * Checks what the hunter notices, how long she keeps up a chase and what the trigger zones in her
 * way do. A test builds an Arena, sets flags on her brain or puts the player near her, then runs
 * game time until other flags change. Loops over cases build a new Arena for each one, because
 * what she has seen carries over from frame to frame.
 */
#include "antagonist/voice.h"
#include "antagonist/zones.h"
#include "arena.h"
#include "daycycle/sound/music.h"
#include "house/cell_alarm.h"
#include "platform/physics/physics_body.h"
#include "platform/render/mesh_renderer.h"
#include "player/body/crouch.h"

using namespace antagonist;

namespace {

/// Whether she sees him once he stands at `offset` from her.
bool seesAt(Arena& arena, Vec3 offset) {
    // The offset is taken from where she stands now, and one frame is enough for seePlayer to
    // follow.
    arena.putPlayer(arena.herPlace() + offset);
    arena.frame();
    return arena.brain().seePlayer;
}

SceneObject& addZone(Arena& arena, Vec3 where) {
    SceneObject& zone = arena.scene().create("Zone", {where});
    zone.add<BoxCollider>(Vec3(4, 6, 1)).setTrigger();
    return zone;
}

}  // namespace

TEST(Sight, ItsRangeGoesByDifficultyAndByHowWellHeHides) {
    using enum Difficulty;
    // Ranges are squared distances: 700 is about 26.5 away. In the normal rows crouching takes off
    // 200 and hiding another 200, while easy loses 100 for both together.
    const struct {
        Difficulty difficulty;
        bool crouches, hides;
        float squaredRange;
    } cases[] = {{normal, false, false, 700}, {normal, true, false, 500},  {normal, true, true, 300},
                 {hard, false, false, 800},   {extreme, false, true, 600}, {hard, true, true, 400},
                 {easy, false, false, 200},   {easy, true, true, 100},     {Difficulty(5), false, true, 500}};
    for (const auto& [difficulty, crouches, hides, squaredRange] : cases) {
        Arena arena(difficulty);
        // seePlayer is still expected to change with the brain disabled, so sight can be measured
        // without a hunt getting in the way.
        arena.brain().setEnabled(false);
        arena.brain().playerHiding = hides;
        arena.hud.crouchButton->get<player::playerCrawl>().PlayerHukarSig = crouches;
        // The far spot has to come first, since once seen he stays seen beyond the range. For 700
        // he stands at about 27.1, unseen, and then at 26.5, seen.
        EXPECT_FALSE(seesAt(arena, {0, 0, std::sqrt(squaredRange) + 0.6f})) << squaredRange;
        EXPECT_TRUE(seesAt(arena, {0, 0, std::sqrt(squaredRange)})) << squaredRange;
    }
}

TEST(Sight, OnceSeenHeStaysSeenUntilHeLeavesHerViewOrFindsCover) {
    Arena arena;
    arena.brain().setEnabled(false);
    EXPECT_TRUE(seesAt(arena, {0, 0, 10}));
    // 40 away is 1600 squared, twice the largest range in the table above, so he is seen here
    // because he was seen just before.
    EXPECT_TRUE(seesAt(arena, {0, 0, 40}));
    EXPECT_FALSE(seesAt(arena, {0, 0, -5}));
    EXPECT_TRUE(seesAt(arena, {0, 0, 1.2f}));
    arena.scene().create("Cover", {arena.herPlace() + Vec3(0, 0, 5)}).add<BoxCollider>(Vec3(2, 8, 1));
    EXPECT_FALSE(seesAt(arena, {0, 0, 10}));

    // The line to him passes 4 to the side of the cover's middle, so the box does not block it.
    arena.brain().playerInHole = true;
    EXPECT_FALSE(seesAt(arena, {8, 0, 10}));
}

TEST(Chase, SheFollowsSixSecondsWithoutSightThenSearchesWhileANightmaresMusicEbbs) {
    Arena arena;
    arena.settings().set(keys::nightmare, 1);
    auto& brain = arena.brain();
    const auto& music = arena.vorma.huntMusic->get<daycycle::fadeUpDownVormaHunt>();
    arena.putPlayer(Arena::herStart + Vec3(0, 0, 20));
    arena.run(1_s);
    EXPECT_TRUE(brain.vormaIsFollow && music.startFade);
    EXPECT_NEAR(arena.agent().velocity().z, 4.3f, 0.01f);
    EXPECT_TRUE(brain.vormaSounds->get<AudioPlayer>().isPlaying());

    arena.putPlayer(Arena::hideout);
    EXPECT_NEAR(arena.timeUntil([&] { return !brain.vormaIsFollow; }), 6, 0.1f);
    EXPECT_TRUE(brain.VormaSearching);
    EXPECT_FALSE(brain.huntPlayer || music.startFade);
}

TEST(Chase, TheTeddyAndTheEngineKeepHerHuntingUnseenButNotInPractice) {
    for (auto cause : {&EnemyAIVorma::playerHaveTeddy, &EnemyAIVorma::playerStartCar}) {
        for (Difficulty difficulty : {Difficulty::easy, Difficulty::practice}) {
            Arena arena(difficulty);
            arena.brain().*cause = true;
            // 8 s is longer than the 6 s she follows without sight, so a chase that merely
            // lingered would be over.
            arena.run(8_s);
            EXPECT_EQ(arena.brain().vormaIsFollow, difficulty == Difficulty::easy);
        }
    }
}

TEST(Chase, BrushedFromBehindSheTurnsWithoutTippingUnlessHeIsInAHidingZone) {
    for (bool hides : {false, true}) {
        Arena arena;
        arena.agent().isStopped = true;
        arena.brain().playerHiding = hides;
        arena.putPlayer(Arena::herStart + Vec3(1, 0, -1));
        // runUntil tells whether he was caught within the second, so the hiding case runs for all
        // of it.
        EXPECT_EQ(arena.runUntil([&] { return arena.brain().playerGetCaught; }, 1_s), !hides);
        EXPECT_TRUE(isNear(arena.vorma.root->up(), axis::up));
    }
}

TEST(Zones, AtTheCellSheStopsTheAlarmAndGloatsAfterFourSeconds) {
    Arena arena;
    auto& brain = arena.brain();
    auto& cell = addZone(arena, Arena::herStart + Vec3(0, 0, 3)).add<vormaClosePrisondoor>();
    cell.vorma = arena.vorma.root;
    cell.noiceObjects = arena.scene().create("Alarm");
    cell.camSound = arena.scene().create("Lamp");
    auto& lamp = cell.camSound->add<house::camLampBlink>();
    lamp.setEnabled(false);
    brain.playerInPrison = true;

    ASSERT_TRUE(arena.runUntil([&] { return brain.prisondoorClosed; }, 5_s));
    // The lamp's component is disabled, so its own update cannot be what raises this flag.
    EXPECT_TRUE(lamp.soundOff);
    EXPECT_FALSE(cell.noiceObjects->isOn());
    EXPECT_NEAR(arena.timeUntil([&] { return !brain.startTimerSearch; }), 4, 0.1f);

    arena.putPlayer(cell.self().position());
    arena.run(0.1_s);
    EXPECT_FALSE(brain.playerInPrison);
}

TEST(Zones, InPassingSheKnocksDownThePlanksThatAreLeft) {
    Arena arena;
    const Ref zone = addZone(arena, Arena::herStart + Vec3(0, 0, 3)).add<stopVorma>();
    const auto nailUp = [&](std::string_view name) -> SceneObject& {
        SceneObject& plank = arena.scene().create(name, {{0, 3, 30}});
        plank.add<PhysicsBody>().setKinematic(true);
        return plank;
    };
    SceneObject &left = nailUp("PlankaVind"), &taken = nailUp("PlankaVind2");
    taken.setActive(false);
    zone->planka1 = left;
    // Two slots share the plank that is already inactive. It must stay kinematic, while the one
    // still up is released to physics.
    zone->planka2 = zone->planka3 = taken;
    zone->taBortPlanka = arena.vorma.bones->get<VormaFootstep>().footstepVorma[0];

    ASSERT_TRUE(arena.runUntil([&] { return !zone; }, 5_s));
    EXPECT_FALSE(left.get<PhysicsBody>().isKinematic());
    EXPECT_EQ(left.tag(), "plankawalk");
    EXPECT_TRUE(taken.get<PhysicsBody>().isKinematic());
}

TEST(Practice, WithHerTriggerSkinAndBonesOffSheIsNeitherSeenHeardNorFelt) {
    Arena arena(Difficulty::practice);
    arena.vorma.root->get<Collider>().setEnabled(false);
    arena.vorma.skin->get<MeshRenderer>().setEnabled(false);
    arena.vorma.bones->setActive(false);
    for (const MeshRenderer* renderer : arena.vorma.root->allInTree<MeshRenderer>())
        EXPECT_FALSE(renderer->isRunning());

    const Vec3 inHerWay = Arena::herStart + Vec3(0, 0, 4);
    arena.putPlayer(inHerWay);
    arena.makeNoise(inHerWay + Vec3(0, 0, 8));
    const auto showsHerself = [&] {
        // A voice without a player counts as hers too, as does one whose player sits anywhere
        // inside her tree.
        return arena.brain().huntPlayer || std::ranges::any_of(arena.audio().voices(), [&](const Voice& voice) {
                   return !voice.player || voice.player->self().isInside(*arena.vorma.root);
               });
    };
    EXPECT_FALSE(arena.runUntil(showsHerself, 30_s));
    // He stands 4 ahead of her start, and she must get more than 10 past him while his own place
    // stays the same within 0.1.
    EXPECT_GT(arena.herPlace().z, inHerWay.z + 10);
    EXPECT_TRUE(isNear(arena.player.body->position(), scenes::standingOn({inHerWay}).position, 0.1f));
}
