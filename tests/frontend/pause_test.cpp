/*
 * Drives a running game through its pause menu and checks what a pause stops, what resuming puts
 * back and what is stored on the way out. The tests press named buttons or the escape key, let
 * frames run where an effect needs them, then read the clock, the HUD parts and the settings. Each
 * test builds its own Game, so no state carries over between them.
 */
#include "platform/input/input.h"
#include "player/body/look.h"
#include "player/frost_overlay.h"
#include "playing/game.h"
#include "scenes/front/menu_scene.h"

using namespace common;

TEST(Pause, StopsTheGameAndBringsBackOnlyWhatWasShowing) {
    Game game;
    const scenes::HudParts& hud = game.parts().hud;
    // Resuming must restore what was there before, not switch everything on: with `free` false the
    // stick and the crouch button stay off after ResumeButton. The second true shows that a pause
    // taken while he was stuck leaves nothing behind.
    for (const bool free : {true, false, true}) {
        hud.joystickParent->setActive(free);
        hud.crouchButtonParent->setActive(free);
        game.parts().gameController->get<player::PlayerFreeze>().playerStuckTimer = !free;
        ASSERT_TRUE(game.pilot.press("OptionsButton"));
        EXPECT_EQ(game.clock().timeScale(), 0);
        EXPECT_FALSE(hud.stickKnob->isRunning() || hud.crouchButton->isActive() || hud.optionsButton->isActive());

        ASSERT_TRUE(game.pilot.press("ResumeButton"));
        EXPECT_EQ(game.clock().timeScale(), 1);
        EXPECT_EQ(hud.stickKnob->isRunning(), free);
        EXPECT_EQ(hud.crouchButton->isActive(), free);
        EXPECT_TRUE(hud.crouchGroup->isOn()) << "or the crouch button could never come back";
    }
}

TEST(Pause, AStickThatWasHeldIsLetGoAndWorksAfterwards) {
    Game game;
    const auto walked = [&](float duration) {
        const Vec3 from = game.pilot.feet();
        game.run(duration);
        return glm::distance(from, game.pilot.feet());
    };
    const auto pressEscape = [&] {
        game.input().keyDown(Key::escape);
        game.run(0.1_s);
        game.input().keyUp(Key::escape);
        game.run(0.1_s);
    };
    game.input().keyDown(Key::w);
    EXPECT_GT(walked(0.2_s), 0.1f);
    pressEscape();
    // The key goes up during the pause, when he cannot move, and the release must still count once
    // the second escape resumes the game.
    game.input().keyUp(Key::w);
    pressEscape();
    EXPECT_LT(walked(0.5_s), 0.01f);
    game.input().keyDown(Key::s);
    EXPECT_GT(walked(0.5_s), 0.1f);
}

TEST(Pause, StoresTheSensitivityOnClosingAndOnLeavingForTheMenu) {
    Game game;
    game.defineScene(std::string(sceneNames::menu), scenes::front::buildMenu);
    game.settings().set(keys::teddyInCradle, 1);
    ASSERT_TRUE(game.pilot.press("OptionsButton"));
    // The fraction is cut off, not rounded: 149.9 is stored as 149.
    game.scene().all<player::SensitivitySlider>().at(0)->hSliderValue = 149.9f;
    game.frame();
    ASSERT_TRUE(game.pilot.press("ResumeButton"));
    EXPECT_EQ(game.settings().get(keys::sensitivity), 149);

    ASSERT_TRUE(game.pilot.press("OptionsButton"));
    game.input().fingerDown(7, {640, 342});
    game.run(0.1_s);
    game.input().fingerUp(7);
    game.run(0.1_s);
    // No ResumeButton comes first, so leaving has to store the slider's value itself and set the
    // clock going again.
    ASSERT_TRUE(game.pilot.press("LeaveButton"));
    EXPECT_EQ(game.sceneName(), "Menu");
    EXPECT_EQ(game.clock().timeScale(), 1);
    EXPECT_NEAR(game.settings().get(keys::sensitivity), 310, 15);
    EXPECT_EQ(game.settings().get(keys::teddyInCradle), 0);
}
