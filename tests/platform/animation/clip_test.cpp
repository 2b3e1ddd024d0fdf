/*
 * Plays short clips on a puppet's arm and reads from the arm's position how far each clip has come
 * and how much of it is blended in. That works because `reach` moves the arm in proportion to
 * time, each clip along an axis of its own. The counted ticks show which events were passed, and
 * the last test lets a StateAnimator choose the clips.
 */
#include <gmock/gmock.h>

#include "platform/animation/animation.h"
#include "platform/animation/clip_animation.h"
#include "platform/animation/state_animator.h"
#include "support/stage.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// One second long, carrying the child "arm" from the origin to `end`, with an event at each end and in the middle.
Clip reach(Vec3 end, bool loops = false) {
    ClipData clip{.length = 1, .loops = loops, .events = {{0, "tick"}, {0.5f, "tick"}}};
    // In a loop the end is the same moment as the next start, so an event there would tick twice.
    // A round has two ticks, a clip that ends has three.
    if (!loops) clip.events.push_back({1, "tick"});
    return Clip::of(clip.move("arm", [=](float time) { return end * time; }));
}

struct Puppet : Stage {
    SceneObject& body = scene().create("puppet");
    SceneObject& arm = body.addChild("shoulder").addChild("arm");
    ClipAnimation& clips = body.add<ClipAnimation>();
    int ticks = 0;

    Puppet() {
        clips.addClip("right", reach(axis::right));
        clips.addClip("up", reach(axis::up));
        clips.addClip("wave", reach(axis::forward, true));
        clips.onEvent("tick", [this] { ++ticks; });
    }
};

TEST(Clips, PlayFromTheCallAreNotRestartedAndLeaveTheirLastPose) {
    Puppet puppet;
    puppet.clips.play("right");
    EXPECT_TRUE(puppet.clips.isPlaying("right"));
    puppet.run(0.5_s);
    // Neither call starts the clip over: 0.5 and 0.25 seconds add up to the 0.75 read below.
    puppet.clips.play("right");
    puppet.clips.crossFade("right");
    puppet.run(0.25_s);
    EXPECT_TRUE(isNear(puppet.arm.position(), {0.75f, 0, 0}));
    puppet.run(1_s);
    EXPECT_FALSE(puppet.clips.isPlaying());
    EXPECT_EQ(puppet.arm.position(), axis::right);
    EXPECT_EQ(puppet.ticks, 3);

    puppet.clips.play("right");
    puppet.run(0.5_s);
    // Back to the start while it goes on playing, so the next quarter second ends at 0.25 and not
    // at 0.75.
    puppet.clips.rewind("right");
    puppet.run(0.25_s);
    EXPECT_TRUE(isNear(puppet.arm.position(), {0.25f, 0, 0}));
}

TEST(Clips, OnePlaysAtATimeEachAtItsOwnSpeedAndACrossFadeBlendsThem) {
    Puppet puppet;
    puppet.clips.setSpeed("up", 2);
    puppet.clips.play("right");
    puppet.run(0.4_s);
    puppet.clips.crossFade("up", 0.4f);
    EXPECT_FALSE(puppet.clips.isPlaying("right"));
    puppet.run(0.2_s);
    // Halfway through the fade each clip counts half. "right" ran on to 0.6 and gives 0.3; "up",
    // at double speed, is at 0.4 and gives 0.2.
    EXPECT_TRUE(isNear(puppet.arm.position(), {0.3f, 0.2f, 0}));
    puppet.run(0.25_s);
    // The fade is over after 0.45 seconds, so "up" stands alone at 0.45 * 2 = 0.9.
    EXPECT_TRUE(isNear(puppet.arm.position(), {0, 0.9f, 0}));

    puppet.clips.play("right");
    puppet.run(0.1_s);
    EXPECT_TRUE(isNear(puppet.arm.position(), {0.1f, 0, 0})) << "an interrupted clip starts over";
}

TEST(Clips, AtANegativeSpeedEndOnTheirFirstFrameWhetherOrNotTheyHadRun) {
    for (const std::string_view before : {"right", "up"}) {
        Puppet puppet;
        puppet.clips.play(before);
        puppet.run(2_s);
        puppet.clips.play("right");
        // A tenth of a second at this speed goes back five seconds, far past the start of a clip
        // of one second.
        puppet.clips.setSpeed("right", -50);
        puppet.run(0.1_s);
        EXPECT_FALSE(puppet.clips.isPlaying());
        EXPECT_EQ(puppet.arm.position(), Vec3(0));
    }
}

TEST(Clips, LoopWithEveryEventAtAnyFrameRateAndStandStillOnAnObjectThatIsOff) {
    for (const float rate : {20.0f, 144.0f}) {
        Puppet puppet;
        puppet.frameLength = 1 / rate;
        puppet.body.setActive(false);
        puppet.clips.play("wave");
        puppet.run(1.2_s);
        EXPECT_EQ(puppet.ticks, 0);
        EXPECT_EQ(puppet.arm.position(), Vec3(0));
        puppet.body.setActive(true);
        puppet.run(3.25_s);
        // Ticks at 0, 0.5, 1 and so on up to 3 make seven. The 1.2 seconds spent switched off
        // count for nothing, or the arm would not be at 0.25.
        EXPECT_EQ(puppet.ticks, 7);
        EXPECT_TRUE(isNear(puppet.arm.position(), {0, 0, 0.25f}));
    }
}

TEST(Clips, AnUnknownOneChangesNothingAndIsNoted) {
    Puppet puppet;
    puppet.clips.play("right");
    puppet.clips.play("somersault");
    EXPECT_TRUE(puppet.clips.isPlaying("right"));
    EXPECT_THAT(puppet.animation().missingClips(), ElementsAre(HasSubstr("'puppet' has no clip 'somersault'")));
}

TEST(StateAnimator, FollowsItsParametersAndTheEndsOfItsClips) {
    Puppet puppet;
    StateAnimator& states = puppet.body.add<StateAnimator>("wave");
    states.addTransition({.from = "wave", .to = "up", .parameter = "startled"});
    // With no parameter named, the change comes when the clip of "up" ends.
    states.addTransition({.from = "up", .to = "right"});
    puppet.run(2_s);
    EXPECT_TRUE(puppet.clips.isPlaying("wave"));

    states.setParameter("startled", true);
    puppet.run(0.9_s);
    EXPECT_EQ(states.state(), "up");
    // "up" ends after a tenth of a second more and "right" then plays to its end, so the arm rests
    // at its last pose before the next call.
    puppet.run(2_s);
    states.play("right");
    puppet.run(0.2_s);
    EXPECT_EQ(puppet.arm.position(), axis::right) << "the state it is in is not entered again";
}

}  // namespace
