/*
 * Pins down the order and timing of what a stage calls in a frame: creation, start, physics steps,
 * frame calls, then scene loads. Probes write each call into a list, and the tests compare that
 * list or count entries in it. The length of a frame is chosen in each test to decide how many
 * physics steps of 0.02 s fall in it. Other tests check that a fault ends one call only and that
 * drawn poses lie between steps.
 */
#include "scene/probe.h"

namespace {

TEST(Frame, EveryStartStepOfAFreshSceneComesBeforeAnyOtherStep) {
    Events events;
    Stage stage;
    // As long as one physics step, so the first frame holds exactly one.
    stage.frameLength = 0.02f;
    stage.add([&](Scene& scene) {
        scene.create("a").add<Probe>(events);
        scene.create("b").add<Probe>(events);
        EXPECT_THAT(events, IsEmpty()) << "nothing runs while the scene is being built";
    });
    stage.frame();
    EXPECT_THAT(events,
                ElementsAre("a create", "b create", "a start", "b start", "a step", "b step", "a frame", "b frame"));
}

TEST(Frame, AScriptIsCreatedWhenFirstActiveAndStartedWhenFirstEnabledToo) {
    Events events;
    Stage stage;
    // Far shorter than a physics step, so that no step gets in among the events compared.
    stage.frameLength = 0.001f;
    Probe& first = stage.scene().create("first").add<Probe>(events);
    SceneObject& late = stage.scene().create("late");
    late.setActive(false);
    Probe& script = late.add<Probe>(events);
    // Inactive and disabled at once, so that creation and start can be set off one at a time.
    script.setEnabled(false);
    stage.frame();
    events.clear();

    late.setActive(true);
    // The script is enabled in the middle of a frame by a script that runs before it, and must
    // still start and get its call in that same frame.
    first.eachFrame = [&] { script.setEnabled(true); };
    stage.frame();
    late.setActive(false);
    // Going off and on again must bring neither a second creation nor a second start.
    late.setActive(true);
    stage.frame();
    EXPECT_THAT(events,
                ElementsAre("late create", "first frame", "late start", "late frame", "first frame", "late frame"));
}

TEST(Frame, PhysicsStepsFollowGameTimeAndAStallIsNotCaughtUp) {
    struct Case {
        float frameLength, timeScale;
        int frames, steps;
    };
    // Steps are game time divided by 0.02 s: 50 frames of 0.02 s at a scale of 0.4 make 0.4 s, so
    // 20 steps. The frame of 30 s gives 5 steps, not 1500. Counts are exact, so rounding over 144
    // short frames must not cost a step.
    for (const Case& c : {Case{1 / 30.0f, 1, 30, 50}, Case{1 / 144.0f, 1, 144, 50}, Case{0.02f, 0.4f, 50, 20},
                          Case{0.02f, 0, 50, 0}, Case{30, 1, 1, 5}}) {
        Events events;
        Stage stage;
        stage.scene().create("a").add<Probe>(events);
        stage.clock().setTimeScale(c.timeScale);
        for (int i = 0; i < c.frames; ++i) stage.advance(c.frameLength);
        EXPECT_EQ(std::ranges::count(events, "a step"), c.steps) << c.frameLength << " at " << c.timeScale;
        EXPECT_EQ(std::ranges::count(events, "a frame"), c.frames);
    }
}

TEST(Frame, ASceneLoadWaitsForTheEndOfTheFrameAndSparesWhatIsKept) {
    struct Keeper : ScriptComponent {
        std::vector<int> loaded;
        void onCreate() override { scene().keepAcrossScenes(self()); }
        void onSceneLoaded(int index) override { loaded.push_back(index); }
    };
    Events events;
    Stage stage;
    Ref<Keeper> keeper;
    stage.defineScene("First", [&](Scene& scene) {
        keeper = scene.create("keeper").add<Keeper>();
        // Asks for the next scene from inside a frame call, while the objects of this one are
        // still being run.
        scene.create("leaver").add<Probe>(events).eachFrame = [&] { stage.loadScene("Second"); };
    });
    stage.defineScene("Second", [](Scene& scene) { scene.create("newcomer"); });
    stage.openScene("First");

    // The second argument runs when the frame is drawn, after the load was asked for but before it
    // is carried out.
    stage.advance(0.01f, [&] { EXPECT_TRUE(stage.scene().findByName("leaver")) << "the frame is still drawn"; });
    stage.frame();
    EXPECT_EQ(stage.sceneName(), "Second");
    EXPECT_FALSE(stage.scene().findByName("leaver"));
    EXPECT_TRUE(stage.scene().findByName("newcomer"));
    // The kept script hears of its own scene too. The numbers follow the order in which the scenes
    // were defined.
    EXPECT_THAT(keeper->loaded, ElementsAre(0, 1));
}

TEST(Frame, AFaultEndsOneStepAndIsLoggedOnce) {
    Events events;
    Stage stage({.echo = Log::Echo::nothing});
    Probe& careless = stage.scene().create("careless").add<Probe>(events);
    stage.scene().create("bystander").add<Probe>(events);
    careless.eachFrame = [&] {
        // Using an unset reference throws, so the note on the next line must never be written.
        Ref<SceneObject>()->setActive(false);
        careless.note("went on");
    };
    stage.frame();
    stage.frame();
    EXPECT_EQ(std::ranges::count(events, "careless went on"), 0);
    // The script is called again in the second frame: a fault ends the call, not the script.
    EXPECT_EQ(std::ranges::count(events, "careless frame"), 2);
    EXPECT_EQ(std::ranges::count(events, "bystander frame"), 2);
    // Two frames failed in the same way, yet the log holds a single entry.
    EXPECT_THAT(stage.takeFaults(), ElementsAre(HasSubstr("Probe on 'careless': an unset")));
}

TEST(Frame, StepMotionIsSmoothedForDrawingOnlyAndAJumpIsNot) {
    struct Walker : ScriptComponent {
        void onPhysicsStep() override { self().translate(axis::forward * 0.1f); }
    };
    Stage stage;
    SceneObject& walker = stage.scene().create("walker");
    const SceneObject& hat = walker.addChild("hat", {axis::up});
    walker.add<Walker>();
    walker.interpolateForDrawing();

    stage.advance(0.045f);
    // Steps at 0.02 s and 0.04 s have moved the walker by 0.1 each.
    EXPECT_TRUE(isNear(hat.position(), {0, 1, 0.2f}));
    // 0.005 s have passed since the last step, a quarter of a step, so drawing is at 0.1 + 0.25 *
    // 0.1 = 0.125. The hat gets this from its parent.
    EXPECT_TRUE(isNear(hat.drawnPose().position, {0, 1, 0.125f}));
    walker.setPosition({1, 0, 0});
    // A position set by hand is drawn at once, with no slide from the old place.
    EXPECT_TRUE(isNear(hat.drawnPose().position, {1, 1, 0}));
}

}  // namespace
