/*
 * Exercises parts that stand apart from the normal menu: a spare menu made of fading buttons,
 * frame rate counters, a swipe tracer and a sign for the eighth book. The menu and frame rate
 * tests run in a whole front end, the other two in a bare Stage to which they add just what they
 * need. Most checks sit on either side of a limit in time or distance, so the lengths of the runs
 * matter.
 */
#include "scenes/front/spare_scripts.h"
#include "front_end.h"
#include "frontend/diagnostics/frame_rate.h"
#include "frontend/diagnostics/tracers.h"
#include "frontend/touch_buttons/fading_play_button.h"
#include "player/signs/signs.h"
#include "scenes/front/splash_scene.h"

using namespace frontend;

namespace {

/// Shows one branch of the spare scripts in place of the menu.
void openSpare(FrontEnd& game, std::string_view branch) {
    game.open("Menu");
    game.scene().named("Menu").setActive(false);
    SceneObject& spares = game.scene().named("SpareMenuScripts");
    for (SceneObject* child : spares.children()) child->setActive(child->name() == branch);
    spares.setActive(true);
}

}  // namespace

TEST(TextureMenu, PlayTakesATapOnlyOnceItHasFadedIn) {
    FrontEnd game;
    openSpare(game, "TextureMenu");
    game.tap("SparePlay");
    EXPECT_FALSE(game.shows("SpareDifficultyMenu"));
    // The fade takes about a second. The tap before it was ignored, and this one has to work.
    game.run(1.1_s);
    game.tap("SparePlay");
    EXPECT_TRUE(game.shows("SpareDifficultyMenu") && !game.shows("SpareMenu"));
    // Back works at once, but the menu behind it starts its fade again, so SpareQuit has to be
    // waited for.
    game.tap("SpareBack");
    EXPECT_FALSE(game.shows("SpareQuit"));
    game.run(1.1_s);
    game.tap("SpareQuit");
    EXPECT_TRUE(game.isQuitting());
}

TEST(TextureMenu, OptionsOpenOnAReleaseOverTheButtonAndCloseOnAPress) {
    FrontEnd game;
    openSpare(game, "TextureMenu");
    game.input().fingerDown(1, game.the<Widget>("SpareOptions").rect().centre());
    game.frame();
    // The finger slides off before it lifts, so the press that began on the button must not count.
    game.input().fingerMove(1, {900, 20});
    game.frame();
    game.input().fingerUp(1);
    game.run(0.1_s);
    EXPECT_FALSE(game.shows("SpareOptionsMenu"));
    game.tap("SpareOptions");
    EXPECT_TRUE(game.shows("SpareOptionsMenu"));
    // The finger is never lifted: the press alone closes the options.
    game.input().fingerDown(1, game.the<Widget>("SpareClose").rect().centre());
    game.frame();
    EXPECT_FALSE(game.shows("SpareOptionsMenu"));
}

TEST(Diagnostics, MeasureTheFrameRateThroughAPause) {
    FrontEnd game;
    // Frames of 0.02 seconds make 50 a second, the figure both counters must show.
    game.frameLength = 0.02f;
    game.openScene("Splash");
    scenes::front::showDiagnostics(game);
    game.open("Menu");
    game.run(1.1_s);
    EXPECT_EQ(game.the<TestFPS>("Diagnostics").fps.substr(0, 7), "FPS: 50");
    // A counter that divided by scaled time would go wrong here, as no game time passes for a
    // second of frames.
    game.clock().setTimeScale(0);
    game.run(1_s);
    game.clock().setTimeScale(1);
    game.run(0.5_s);
    EXPECT_EQ(game.scene().all<FPS>().at(0)->get<Text>().text(), "50.00");
}

TEST(Diagnostics, OnlyQuickLongSidewaysSwipesAreTraced) {
    Stage stage;
    stage.scene().create("Tracer").add<SwipeScript>();
    // One swipe for each limit. 51 units sideways count and 50 do not; 60 sideways with 90 across
    // is too steep; 3.6 seconds is too slow while 3 is still quick enough. The first and the last
    // leave a trace.
    const std::pair<Vec2, float> swipes[] = {
        {{51, 0}, 0.1f}, {{50, 0}, 0.1f}, {{60, 90}, 0.1f}, {{90, 0}, 3.6f}, {{-90, 20}, 3}};
    for (const auto& [way, duration] : swipes) {
        stage.input().fingerDown(1, {300, 300});
        stage.run(duration);
        stage.input().fingerMove(1, Vec2(300) + way);
        stage.input().fingerUp(1);
        stage.run(0.1_s);
    }
    EXPECT_EQ(stage.log().traces(), (Lines{"Right", "Left"}));
}

TEST(Signs, TheEighthBookShowsItsSignOnceForThreeSeconds) {
    Stage stage;
    stage.add([](Scene& scene) { scenes::front::addSpareSigns(scene, scene.create("GameController")); });
    SceneObject& signs = stage.scene().named("SpareSigns");
    auto& counter = signs.get<player::CountBooks>();
    counter.allaBooksSkylt->setActive(false);
    signs.setActive(true);
    // One short of the full count, so that a single countUpBooks reaches eight.
    counter.books = 7;
    stage.frame();
    EXPECT_EQ(counter.bookText->text(), "7 / 8");
    EXPECT_FALSE(counter.allaBooksSkylt->isOn());
    counter.countUpBooks();
    stage.run(2.9_s);
    EXPECT_TRUE(counter.allaBooksSkylt->isOn());
    // The sign sinks while it shows: 0.174 is 0.06 a second for 2.9 seconds.
    EXPECT_NEAR(counter.allaBooksSkylt->localPosition().y, 14.27f - 0.174f, 0.003f);
    stage.run(0.2_s);
    EXPECT_FALSE(counter.allaBooksSkylt->isOn());
}
