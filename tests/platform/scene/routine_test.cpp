/*
 * Checks routines, coroutines that a script starts and the stage resumes once what they wait for
 * has come. Teller's routines add a word to a list before and after each wait, so the list shows
 * how far each one got. Starting a routine ties it to the script that starts it, even if its body
 * belongs to another Teller. The tests then pause, disable, deactivate or destroy one of the two
 * and see which routines go on.
 */
#include "scene/probe.h"

namespace {

struct Teller : ScriptComponent {
    Events told;
    bool bell = false;

    TimedRoutine count(float pause, bool real = false) {
        told.push_back("one");
        co_await (real ? realSeconds(pause) : seconds(pause));
        told.push_back("two");
    }
    TimedRoutine countFrames() {
        // The wait is in the loop's last clause, so the first entry is written at the start and
        // one more after each frame.
        for (;; co_await nextFrame()) told.push_back("frame");
    }
    TimedRoutine waitFor(Ref<Teller> other) {
        // The inner routine is started on the other script, and this one sleeps until it is over.
        co_await other->startRoutine(other->count(1));
        told.push_back("after it");
        co_await until(bell);
        told.push_back("bell");
    }
    TimedRoutine blink() {
        co_await nextFrame();
        // Ends the routines of this object, this one included, but the code runs on until its next
        // wait.
        self().setActive(false);
        self().setActive(true);
        told.push_back("the rest of the step");
        co_await nextFrame();
        told.push_back("the next step");
    }
};

Teller& addTeller(Stage& stage) {
    return stage.scene().create("teller").add<Teller>();
}

TEST(Routine, RunsItsFirstStepAtOnceThenWaitsInScaledTimeEvenWhenItsScriptIsDisabled) {
    Stage stage;
    Teller &teller = addTeller(stage), &ticker = addTeller(stage);
    teller.startRoutine(teller.count(1));
    ticker.startRoutine(ticker.countFrames());
    teller.setEnabled(false);
    EXPECT_THAT(teller.told, ElementsAre("one"));

    stage.clock().setTimeScale(0);
    stage.run(2_s);
    // One entry at the start and 120 for two seconds at 60 frames a second: waiting for a frame
    // goes on while game time stands still.
    EXPECT_EQ(ticker.told.size(), 121u);
    stage.clock().setTimeScale(0.5f);
    // At half speed this is 0.975 s of game time, just short of the second it waits for. The 0.05
    // s that follow complete it.
    stage.run(1.95_s);
    EXPECT_THAT(teller.told, ElementsAre("one"));
    stage.run(0.05_s);
    EXPECT_THAT(teller.told, ElementsAre("one", "two"));
}

TEST(Routine, WaitsInRealTimeWhileTheGameIsPaused) {
    Stage stage;
    Teller& teller = addTeller(stage);
    stage.clock().setTimeScale(0);
    teller.startRoutine(teller.count(1, true));
    // The time scale is 0, so only a wait in real time can end.
    stage.run(0.95_s);
    EXPECT_THAT(teller.told, ElementsAre("one"));
    stage.run(0.1_s);
    EXPECT_THAT(teller.told, ElementsAre("one", "two"));
}

TEST(Routine, BelongsToTheScriptThatStartedIt) {
    Stage stage;
    Teller &builder = addTeller(stage), &starter = addTeller(stage);
    // Crossed on purpose: each script runs the body of the other, so owner and body can be told
    // apart.
    starter.startRoutine(builder.count(1));
    builder.startRoutine(starter.count(1));
    builder.self().setActive(false);
    // An inactive script starts nothing. Not even the first word is written, so calling count must
    // not run its body by itself.
    builder.startRoutine(builder.count(0));
    stage.run(2_s);
    EXPECT_THAT(builder.told, ElementsAre("one", "two"));
    EXPECT_THAT(starter.told, ElementsAre("one"));
}

TEST(Routine, EndsForGoodWhenItsObjectBlinksButFinishesTheRunningStep) {
    Stage stage;
    Teller& teller = addTeller(stage);
    teller.startRoutine(teller.count(1));
    teller.startRoutine(teller.blink());
    stage.run(2_s);
    // Neither the other routine's second word nor blink's last one comes, although the object is
    // active again.
    EXPECT_THAT(teller.told, ElementsAre("one", "the rest of the step"));
}

TEST(Routine, WaitsForAnothersRoutineAndForAFlag) {
    Stage stage;
    Teller &waiter = addTeller(stage), &other = addTeller(stage);
    waiter.startRoutine(waiter.waitFor(other));
    // Stops at whichever comes first, so the next check fails if the waiter went on before the
    // other had finished.
    ASSERT_TRUE(stage.runUntil([&] { return !waiter.told.empty() || other.told.size() == 2; }, 2_s));
    EXPECT_THAT(other.told, ElementsAre("one", "two"));
    stage.run(1_s);
    EXPECT_THAT(waiter.told, ElementsAre("after it"));
    waiter.bell = true;
    stage.frame();
    EXPECT_THAT(waiter.told, ElementsAre("after it", "bell"));
}

TEST(Routine, NeverRunsOnInAScriptThatIsGone) {
    Stage stage({.echo = Log::Echo::nothing});
    Teller &builder = addTeller(stage), &starter = addTeller(stage);
    const RunningRoutine routine = starter.startRoutine(builder.count(1));
    builder.self().destroy();
    stage.run(2_s);
    // The starter is alive, but going on would write into a destroyed script. The routine has to
    // end with a fault instead.
    EXPECT_TRUE(routine.isOver());
    EXPECT_THAT(stage.takeFaults(), ElementsAre(HasSubstr("is gone")));
}

}  // namespace
