/*
 * Hangs doors on a bare stage and drives each as the game would, by playing its named clips or by
 * standing a player near it. The leaf's tag is the state most tests watch: it names the closed,
 * open or locked state and drops to untagged while the leaf moves. Around it they check the leaf's
 * angle, its collider and its nav obstacle. Each test calls hang before it touches leaf, and pairs
 * of waits bracket the moment at which a change is due.
 */
#include "scenes/house/fittings/doors.h"

#include <set>

#include "art/sounds/doors.h"
#include "house/doors/door_watchers.h"
#include "house/doors/two_way_door.h"
#include "platform/physics/character_mover.h"
#include "playing/game.h"

namespace house {
namespace {

using art::sounds::DoorVoice;
using scenes::Way;

class Door : public testing::Test {
protected:
    // One frame passes before the test goes on, so the leaf has been updated once when its tag and
    // components are read. Hanging another door points leaf at the new one.
    void hang(Way way) {
        leaf = stage.add([&](Scene& scene) -> SceneObject& { return scenes::addDoor(scene, way); });
        stage.frame();
    }
    // The wait is counted from the start of the clip, so the checks that follow see the door that
    // long into its movement.
    void command(std::string_view clip, float thenWait) {
        leaf->get<ClipAnimation>().play(clip);
        stage.run(thenWait);
    }
    // The remainder folds the angle into -180 to 180 before the sign is dropped, so a leaf turned
    // to 350 degrees counts as 10 degrees open and one at 270 as 90.
    float degreesOpen() const { return std::abs(std::remainder(leaf->localEulerAngles().y, 360.0f)); }
    // z runs along the opening's own forward axis, so its sign picks the side of the door he
    // stands on.
    CharacterMover& playerAt(Way way, float z) {
        SceneObject& body = stage.scene().create("Player", scenes::opening(way).pose() * Pose{{0, 1.5f, z}});
        body.setTag(tags::player);
        return body.add<CharacterMover>();
    }

    Stage stage;
    Ref<SceneObject> leaf;
};

TEST_F(Door, IsUntaggedWhileItMovesAndCarvesUntilItIsShut) {
    for (const auto& [way, motion] :
         {std::pair{Way::studyDoor, motions::innerDoor}, {Way::pantryDoor, motions::smallDoor}}) {
        hang(way);
        EXPECT_EQ(leaf->tag(), motion.closedTag);
        // With the 0.2 s that follow, this places the end of the swing between 0.9 and 1.1 s after
        // the clip starts.
        command(motion.openClip, 0.9_s);
        EXPECT_EQ(leaf->tag(), untagged);
        stage.run(0.2_s);
        EXPECT_EQ(leaf->tag(), motion.openTag);
        // The tag cannot tell which way the leaf went, so this checks that its middle lies more
        // than 1 along the frame's forward direction.
        EXPECT_GT(glm::dot(leaf->get<Collider>().bounds().centre() - leaf->position(), leaf->parent()->forward()), 1);
        command(motion.closeClip, 0.9_s);
        EXPECT_TRUE(leaf->get<NavObstacle>().carving());
        stage.run(0.2_s);
        EXPECT_EQ(leaf->tag(), motion.closedTag);
        EXPECT_FALSE(leaf->get<NavObstacle>().carving());
        EXPECT_NEAR(degreesOpen(), 0, 0.01f);
    }
}

TEST_F(Door, ALockedOneStaysPutWhenToldToShutAndRattlesOnceASecond) {
    hang(Way::bedroom3Door);
    leaf->setTag("innerdoorLocked");
    command("InnerdoorClose", 0.1_s);
    EXPECT_LT(degreesOpen(), 1);
    std::set<std::uint64_t> rattles;
    // Nine commands 0.1 s apart fit inside one second. Voices are gathered by id, so one rattle
    // seen in several samples counts once, and a second id would mean that a new rattle had
    // started.
    for (int i = 0; i < 9; ++i) {
        command("InnerdoorLocked", 0.1_s);
        for (const Voice& voice : stage.audio().voices()) {
            if (voice.clip.name() == art::sounds::doorRattle(DoorVoice::inner).name) rattles.insert(voice.id);
        }
    }
    EXPECT_EQ(rattles.size(), 1u) << "a rattle ends sooner than a second, and the next waits";
    EXPECT_EQ(leaf->tag(), "innerdoorLocked");

    command("InnerdoorOpen", 1.1_s);
    EXPECT_EQ(timesSounding(stage, art::sounds::doorUnlock(DoorVoice::inner)), 1);
    // Opening has undone the lock for good: shut again, the leaf reads closed and not locked.
    command("InnerdoorClose", 1.1_s);
    EXPECT_EQ(leaf->tag(), "innerdoorClosed");
}

TEST_F(Door, TheAtticAndBackDoorsShutAndLockThemselves) {
    for (const Way way : {Way::atticDoor, Way::backDoor}) {
        hang(way);
        // She asks again and again, for as long as it reads locked.
        for (int i = 0; i < 5 && leaf->tag() == "innerdoorLocked"; ++i) command("InnerdoorOpen", stage.frameLength);
        // Still open at 3.8 s and locked at 5.2 s, with no command to close in between.
        stage.run(3.8_s);
        EXPECT_EQ(leaf->tag(), "innerdoorOpen");
        EXPECT_GT(degreesOpen(), 85);
        stage.run(1.4_s);
        EXPECT_EQ(leaf->tag(), "innerdoorLocked");
        EXPECT_NEAR(degreesOpen(), 0, 0.01f);
    }
}

TEST_F(Door, ShakesWhileVormaKeepsRattlingIt) {
    for (const Way way : {Way::studyDoor, Way::backDoor}) {
        hang(way);
        leaf->setTag("innerdoorLocked");
        float most = 0;
        for (int i = 0; i < 24; ++i) {
            command("InnerdoorLocked", stage.frameLength);
            // The largest angle is kept because a shaking leaf passes back through its shut
            // position, where a single sample could read near zero.
            most = std::max(most, degreesOpen());
        }
        EXPECT_GT(most, 0.6f) << leaf->name();
    }
}

TEST_F(Door, SwingsThroughThePlayerWithoutShovingHim) {
    hang(Way::studyDoor);
    CharacterMover& player = playerAt(Way::studyDoor, 1.5f);
    const Vec3 before = player.feet();
    leaf->get<ClipAnimation>().play("InnerdoorOpen");
    for (int i = 0; i < 60; ++i) {
        stage.frame();
        // The tiny step makes the mover act in each frame, so a push from the leaf would show in
        // its feet. Sixty of them add up to only 0.006, far below the 0.25 allowed.
        player.move({0, -1e-4f, 0});
    }
    EXPECT_TRUE(isNear(player.feet(), before, 0.25f));
}

TEST_F(Door, PracticeSwitchesOffEveryObstacleButTheBackDoors) {
    // The difficulty is set before a door is hung, so each one starts with it in force.
    stage.settings().set(keys::difficulty, int(Difficulty::practice));
    for (const Way way : {Way::studyDoor, Way::atticDoor, Way::pantryDoor, Way::backDoor}) {
        hang(way);
        EXPECT_EQ(leaf->get<NavObstacle>().enabled(), way == Way::backDoor) << leaf->name();
    }
}

TEST_F(Door, AnOldOneIsNotSolidWhileItMovesAndStaysLockedIfBlocked) {
    hang(Way::oldLeftDoor);
    auto& watcher = leaf->get<OpenCloseLeftOldDoor>();
    // This leaf is still moving at 1.9 s and open by 2.1 s. Meanwhile its own collider is off and
    // the separate door stop does the carving.
    command("InnerdoorLeftOpen", 1.9_s);
    EXPECT_FALSE(leaf->get<Collider>().enabled());
    EXPECT_TRUE(watcher.doorStop->get<NavObstacle>().carving());
    stage.run(0.2_s);
    EXPECT_EQ(leaf->tag(), "doorLeftOpen");

    watcher.DoorBlocked = true;
    command("InnerdoorLeftClose", 1.1_s);
    EXPECT_TRUE(leaf->get<Collider>().enabled());
    EXPECT_FALSE(watcher.doorStop->get<NavObstacle>().carving());
    EXPECT_EQ(leaf->tag(), "doorLockedNoKey");
}

TEST_F(Door, TheTwoWayOneSwingsAwayFromWhoeverComesAndCanBeSmashed) {
    hang(Way::twoWayDoor);
    const Pose doorway = scenes::opening(Way::twoWayDoor).pose();
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& player = playerAt(Way::twoWayDoor, 1.8f * side).self();
        stage.run(3_s);
        const Vec3 swung = leaf->get<Collider>().bounds().centre() - doorway.position;
        // Multiplying by side lets one check serve both approaches: from -1.8 the leaf must swing
        // more than 1 forward, from 1.8 more than 1 backward.
        EXPECT_LT(glm::dot(swung, doorway.rotation * axis::forward) * side, -1);
        player.destroy();
        stage.run(3_s);
        EXPECT_EQ(leaf->tag(), side < 0 ? "innerdoorHClosed" : "innerdoorVClosed");
    }
    leaf->get<OpenCloseDoorV>().doorHealth = 0;
    // At 9.9 s the broken leaf still exists but no longer blocks; by 10.1 s it is destroyed and
    // the reference reads false.
    stage.run(9.9_s);
    EXPECT_FALSE(leaf->get<Collider>().enabled());
    stage.run(0.2_s);
    EXPECT_FALSE(leaf);
}

TEST_F(Door, TheTwoWayOneFallingShutLetsThePlayerBackThroughWithoutShovingHim) {
    hang(Way::twoWayDoor);
    const Pose doorway = scenes::opening(Way::twoWayDoor).pose();
    for (const float side : {-0.4f, 0.4f}) {
        CharacterMover& player = playerAt(Way::twoWayDoor, -1.8f);
        stage.run(3_s);
        ASSERT_EQ(leaf->tag(), "innerdoorHOpen");
        // He has gone through, out of its way; it waits and falls shut as he turns back.
        player.self().setPosition(doorway.apply({side, 1.5f, 2.8f}));
        ASSERT_TRUE(stage.runUntil([&] { return leaf->tag() == untagged; }, 3));
        float shove = 0, seconds = 0;
        // way is his place in the doorway's own axes. The time limit ends the loop if the leaf
        // stops him before he is 1.5 past the opening.
        for (Vec3 way(side, 0, 2.8f); seconds < 1.5f && way.z > -1.5f; seconds += stage.frameLength) {
            stage.frame();
            player.move(doorway.rotation * Vec3(0, -0.01f, -5 * stage.frameLength));
            way = glm::conjugate(doorway.rotation) * (player.feet() - doorway.position);
            shove = std::max(shove, std::abs(way.x - side));
        }
        EXPECT_LT(shove, 0.05f) << side;
        // Unhindered he needs 4.3 / 5 = 0.86 s, so the limit leaves room for hardly any delay.
        EXPECT_LT(seconds, 0.9f) << side;  // 4.3 at 5 a second
        player.self().destroy();
        stage.run(4_s);
    }
}

}  // namespace
}  // namespace house
