/*
 * Each test sets a flag on Vorma's brain, as a weapon, the sauna or the teddy would, then steps
 * the arena's time and checks what follows. A knock-out ends with her body switched off, which
 * timeUntilGone measures, and with one template body and one notice in her place. Battle supplies
 * those bodies, notices and the sauna door, so the knock-out and sauna tests start from it, while
 * the pepper and rage tests need only the bare Arena. Times are compared within a tenth of a
 * second, because a state is seen only at a frame's end.
 */
#include <fmt/format.h>

#include <optional>

#include "antagonist/gone_notice.h"
#include "arena.h"
#include "daycycle/game_over.h"
#include "daycycle/sound/music.h"
#include "platform/render/mesh_renderer.h"

using namespace antagonist;

namespace {

using Notice = OptionalRef<SceneObject> EnemyAIVorma::*;

/// Each difficulty's notices: for a shot, and for every other knock-out.
constexpr struct {
    Difficulty difficulty;
    // The rows below fill these by position, so the ordinary notice must stay before the shot one.
    // Swapped, the tests would look for each notice on the wrong kind of knock-out.
    Notice ordinary, shot;
} notices[] = {
    {Difficulty::normal, &EnemyAIVorma::vormaGoneNormalText1, &EnemyAIVorma::vormaGoneNormalShotText},
    {Difficulty::easy, &EnemyAIVorma::vormaGoneEasyText1, &EnemyAIVorma::vormaGoneEasyShotText},
    {Difficulty::hard, &EnemyAIVorma::vormaGoneHardText1, &EnemyAIVorma::vormaGoneHardShotText},
    {Difficulty::extreme, &EnemyAIVorma::vormaGoneExtremeText1, &EnemyAIVorma::vormaGoneExtremeShotText},
};

/// On hard unless told otherwise, with bodies to leave behind and every difficulty's notices.
struct Battle : Arena {
    explicit Battle(Difficulty difficulty = Difficulty::hard) : Arena(difficulty) {
        // Templates rather than plain objects, because the tests count the copies made from them,
        // which carry "(Clone)" after the template's name.
        const auto body = [&](std::string name) { return scene().makeTemplate(name, [](SceneObject&) {}); };
        brain().vormaRagdoll = body("Ragdoll");
        brain().vormaForceRagdoll = body("Shot");
        brain().vormaFreezedoll = body("Statue");
        for (const auto& row : notices) {
            for (const Notice notice : {row.ordinary, row.shot}) {
                // The member must point at the new object before the next line follows it to add
                // the text.
                brain().*notice = scene().create("Notice");
                (brain().*notice)->add<VormaGoneText>().setEnabled(false);
            }
        }
        brain().bastuDoor = door;
        brain().bastuDoorCarv = scene().create("Bar").add<NavObstacle>(Vec3(1), Vec3(0), true);
        // Half a second passes before a test sets anything, so every time measured in a test
        // starts from an arena already in motion.
        run(0.5_s);
    }

    // Counts from the moment of the call. A wait that runs out yields no less than atMost, which
    // the tests use both ways: below the limit she went, at the limit she is still there.
    float timeUntilGone(float atMost = 30) {
        return timeUntil([&] { return !vorma.body->isOn(); }, atMost);
    }
};

}  // namespace

TEST(KnockOuts, EachLeavesItsOwnBodyOnceAndShowsItsNotice) {
    const struct {
        bool EnemyAIVorma::*cause;
        // The delay from the cause to her vanishing: an arrow lets her stand for 3 s and the
        // freeze for 2.5 s, while a shot or the car removes her at once.
        float seconds;
        std::string_view body;
    } cases[] = {{&EnemyAIVorma::hitByArrow, 3, "Ragdoll(Clone)"},
                 {&EnemyAIVorma::hitByGun, 0, "Shot(Clone)"},
                 {&EnemyAIVorma::hitByCar, 0, "Ragdoll(Clone)"},
                 {&EnemyAIVorma::freeze, 2.5f, "Statue(Clone)"}};
    for (const auto& [cause, seconds, body] : cases) {
        SCOPED_TRACE(body);
        Battle arena;
        auto& brain = arena.brain();
        const bool shot = cause == &EnemyAIVorma::hitByGun;
        // Taken before the flag is set, since the body must lie where she was struck.
        const Vec3 struckAt = arena.herPlace();
        brain.*cause = true;
        // Two units before her he is easy prey, so the last check means something: once struck she
        // must not catch him, not even in the seconds before she vanishes.
        arena.putPlayer(struckAt + Vec3(0, 0, 2));
        EXPECT_NEAR(arena.timeUntilGone(), seconds, 0.1f);
        // Time enough for a second body to appear if the knock-out were handled again in later
        // frames. The count of one below rests on this wait.
        arena.run(5_s);

        ASSERT_EQ(arena.count(body), 1);
        EXPECT_TRUE(isNear(arena.scene().named(body).position(), struckAt));
        EXPECT_EQ(brain.vormaGoneHardShotText->get<VormaGoneText>().textOnOff, shot);
        EXPECT_EQ(brain.vormaGoneHardText1->get<VormaGoneText>().textOnOff, !shot);
        // Only after a shot does her root keep her tag; the other three causes must clear it.
        EXPECT_EQ(arena.vorma.root->tag(), shot ? tags::vorma : untagged);
        EXPECT_FALSE(brain.playerGetCaught);
    }
}

TEST(KnockOuts, TheNoticeIsThatOfTheDifficultyWithAStrayValueAsNormalAndNoneInPractice) {
    // The stored number is cast straight to Difficulty, so 5 stands for a value outside the range.
    // Practice, stored as 4, tells nothing: an empty optional equals no row's difficulty, so all
    // eight notices are then expected to stay off.
    const struct {
        int stored;
        std::optional<Difficulty> told;
    } rows[] = {{0, Difficulty::normal},  {1, Difficulty::easy},   {2, Difficulty::hard},
                {3, Difficulty::extreme}, {5, Difficulty::normal}, {4, std::nullopt}};
    for (const auto& [stored, told] : rows) {
        for (const bool shot : {false, true}) {
            SCOPED_TRACE(fmt::format("difficulty {}, {}", stored, shot ? "shot" : "run over"));
            Battle arena{Difficulty(stored)};
            auto& brain = arena.brain();
            (shot ? brain.hitByGun : brain.hitByCar) = true;
            // Both causes work at once, so one second is ample, and a wait that ran out would fail
            // the comparison.
            EXPECT_LT(arena.timeUntilGone(1), 1);
            const auto shows = [](const SceneObject& notice) { return notice.get<VormaGoneText>().textOnOff; };
            for (const auto& row : notices) {
                // At most one of the eight notices may show. For a stored 5 and a shot, told is
                // normal, so only the normal row's shot notice is expected on and the other seven
                // off.
                EXPECT_EQ(shows(*(brain.*row.shot)), shot && row.difficulty == told) << int(row.difficulty);
                EXPECT_EQ(shows(*(brain.*row.ordinary)), !shot && row.difficulty == told) << int(row.difficulty);
            }
        }
    }
}

TEST(KnockOuts, NoneIntrudesOnTheGameOverScene) {
    Battle arena;
    arena.gameController->get<daycycle::playerDead>().endSceneRunning = true;
    // An arrow would remove her after 3 s, so a wait of 5 s that runs out shows that the end scene
    // held the knock-out back.
    arena.brain().hitByArrow = true;
    EXPECT_GE(arena.timeUntilGone(5), 5);
}

TEST(Sauna, HeatedAndBarredItKillsHerInFifteenSeconds) {
    Battle arena;
    auto& brain = arena.brain();
    brain.vormaInBastu = brain.bastuswitchOn = true;
    // Five seconds of heat with the door still unbarred. The fifteen seconds below are counted
    // from the bar, so this time must not shorten them.
    arena.run(5_s);
    brain.bastuBomNere = true;
    EXPECT_NEAR(arena.timeUntil([&] { return brain.bastuKilled; }), 15, 0.1f);
    // Her death in the sauna is followed by the same three seconds as an arrow's before the body
    // goes.
    EXPECT_NEAR(arena.timeUntilGone(), 3, 0.1f);
    EXPECT_FALSE(brain.bastuTimeOff);
}

TEST(Sauna, ColdItLocksAfterTwentySecondsAndOpensThirtyLater) {
    Battle arena;
    auto& brain = arena.brain();
    // The heat is left off, which is all that parts this case from the deadly one.
    brain.vormaInBastu = brain.bastuBomNere = true;
    EXPECT_NEAR(arena.timeUntil([&] { return arena.door->tag() == "innerdoorLocked"; }), 20, 0.1f);
    EXPECT_FALSE(brain.bastuDoorCarv->carving());
    // Counted from the locking, so the door opens about 50 s after she was shut in.
    EXPECT_NEAR(arena.timeUntil([&] { return arena.door->get<ClipAnimation>().isPlaying("InnerdoorOpen"); }), 30, 0.1f);
}

TEST(Pepper, SheReelsThenWalksBlindUntilThirtySecondsAreUp) {
    Arena arena;
    auto& brain = arena.brain();
    arena.putPlayer(Arena::herStart + Vec3(0, 0, 6));
    arena.run(0.2_s);
    brain.hitByPepper = brain.hitByPepperStart = true;
    // The start flag covers only the reeling and drops when that clip is over, while hitByPepper
    // stays up for the whole blindness.
    const float reeling = arena.timeUntil([&] { return !brain.hitByPepperStart; });
    EXPECT_NEAR(reeling, arena.clips().length("pepperHit"), 0.1f);
    EXPECT_TRUE(brain.vormaLock->isActive());

    arena.run(2_s);
    EXPECT_FLOAT_EQ(arena.agent().speed, 1.2f);
    // He stood six units off, so she has come nearer, yet the next check wants her neither to see
    // nor to catch him.
    EXPECT_LT(brain.distance, 4);
    EXPECT_FALSE(brain.seePlayer || brain.playerGetCaught);

    arena.putPlayer(Arena::hideout);
    // The thirty seconds run from the hit: the reeling, the 2 s above and this remainder. With a
    // reeling of 3 s, 25 s would be left.
    EXPECT_NEAR(arena.timeUntil([&] { return !brain.hitByPepper; }), 28 - reeling, 0.1f);
    EXPECT_FALSE(brain.vormaLock->isActive());
    arena.putPlayer(arena.herPlace() + Vec3(0, 0, 10));
    EXPECT_TRUE(arena.runUntil([&] { return brain.vormaIsFollow; }, 0.2_s));
}

TEST(Rage, RedEyesAndTheMusicOutlastItBySevenSeconds) {
    Arena arena;
    // A reference to the live material, so each later read sees the colour of that moment.
    const Color& eyes = arena.brain().vormaEyeColor->get<MeshRenderer>().material().color;
    const auto& music = arena.vorma.teddyMusic->get<daycycle::fadeUpDownTeddyMusic>();
    arena.brain().playerHaveTeddy = true;
    arena.run(0.1_s);
    EXPECT_TRUE(music.startFade && eyes.r > 0 && eyes.g == 0);
    arena.brain().playerHaveTeddy = false;
    EXPECT_NEAR(arena.timeUntil([&] { return eyes.g > 0; }), 7, 0.1f);
    EXPECT_FALSE(music.startFade);
}

TEST(Rage, PracticeShowsNone) {
    Arena arena(Difficulty::practice);
    const Color& eyes = arena.brain().vormaEyeColor->get<MeshRenderer>().material().color;
    // A copy, since eyes follows the material and would otherwise be compared with itself.
    const Color calm = eyes;
    arena.brain().playerHaveTeddy = true;
    arena.run(1_s);
    EXPECT_EQ(eyes, calm);
    EXPECT_FALSE(arena.vorma.teddyMusic->get<daycycle::fadeUpDownTeddyMusic>().startFade);
}
