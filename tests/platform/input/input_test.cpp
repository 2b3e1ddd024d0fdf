/*
 * Follows touches from the raw finger calls to the list that a frame sees. The calls only queue
 * up, and the list changes when stage.frame() runs, so each expectation is about one frame. The
 * phases show that no step is skipped, even if it all happens at once.
 */
#include "platform/input/input.h"

#include <gmock/gmock.h>

#include "support/stage.h"

using testing::ElementsAre;
using enum TouchPhase;

namespace {

std::vector<TouchPhase> phasesOfNextFrame(Stage& stage) {
    stage.frame();
    std::vector<TouchPhase> phases;
    for (const Touch& touch : stage.input().touches()) phases.push_back(touch.phase);
    return phases;
}

}  // namespace

TEST(Input, AFingerGoesThroughItsPhasesAndKeepsItsId) {
    Stage stage;
    Input& input = stage.input();
    input.fingerDown(70, {10, 10});
    input.fingerDown(80, {500, 500});
    EXPECT_THAT(phasesOfNextFrame(stage), ElementsAre(began, began));

    input.fingerMove(80, {505, 500});
    input.fingerMove(80, {510, 490});
    EXPECT_THAT(phasesOfNextFrame(stage), ElementsAre(stationary, moved));
    // Two moves in one frame add up: from (500, 500) by way of (505, 500) to (510, 490) is (10,
    // -10).
    EXPECT_EQ(input.touches()[1].delta, Vec2(10, -10));

    input.fingerUp(70);
    EXPECT_THAT(phasesOfNextFrame(stage), ElementsAre(ended, stationary));
    input.fingerDown(90, {900, 10});
    EXPECT_THAT(phasesOfNextFrame(stage), ElementsAre(stationary, began));
    // The new finger takes id 0, free since finger 70 ended, and stands last in the list; finger
    // 80 keeps id 1.
    EXPECT_EQ(input.touches()[0].id, 1);
    EXPECT_EQ(input.touches()[1].id, 0);

    input.setFocus(false);
    EXPECT_THAT(phasesOfNextFrame(stage), ElementsAre(cancelled, cancelled));
    EXPECT_THAT(phasesOfNextFrame(stage), ElementsAre());
}

TEST(Input, TapsWithinOneFrameAreAllSeen) {
    Stage stage;
    for (int tap = 0; tap < 2; ++tap) {
        stage.input().fingerDown(0, {10, 10});
        stage.input().fingerUp(0);
    }
    EXPECT_THAT(phasesOfNextFrame(stage), ElementsAre(began, began));
    // Each release waits for the frame after its press, or a quick tap would end unseen.
    EXPECT_THAT(phasesOfNextFrame(stage), ElementsAre(ended, ended));
    EXPECT_THAT(phasesOfNextFrame(stage), ElementsAre());
}

TEST(Input, OnlyQuickTapsOnOneSpotAddUp) {
    Stage stage;
    const auto tap = [&](float after, Vec2 position) {
        stage.run(after);
        stage.input().fingerDown(0, position);
        stage.input().fingerUp(0);
        stage.frame();
        return stage.input().touches().back().tapCount;
    };
    EXPECT_EQ(tap(0.1_s, {100, 100}), 1);
    EXPECT_EQ(tap(0.1_s, {110, 100}), 2);
    EXPECT_EQ(tap(0.1_s, {110, 100}), 3);
    // A tap 10 away still counted; this one is 290 away and starts again at 1. The next is on the
    // same spot but too late.
    EXPECT_EQ(tap(0.1_s, {400, 100}), 1);
    EXPECT_EQ(tap(0.5_s, {400, 100}), 1);
}
