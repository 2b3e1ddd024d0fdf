#include "platform/audio/audio.h"
#include "platform/audio/audio_device.h"
#include "platform/input/input.h"
#include "playing/game.h"
#include "scenes/front/menu_scene.h"

using namespace common;

namespace {

/// The real house and then the menu, heard through a device that mixes into memory after every frame, as the window
/// does, also while nothing else runs.
class Background : public testing::Test {
protected:
    Background() {
        game.pilot.afterFrame = [this] {
            ears_.update();
            for (const Vec2 sample : ears_.record(game.frameLength))
                peak_ = std::max(peak_, std::max(std::abs(sample.x), std::abs(sample.y)));
        };
    }

    struct Heard {
        double gameSeconds, realSeconds;
        bool changed, sounded;
    };

    Heard during(float seconds) {
        const double gameTime = game.clock().gameTime(), realTime = game.clock().realTime();
        const std::uint64_t digest = game.scene().stateDigest();
        peak_ = 0;
        game.pilot.wait(seconds);
        return {game.clock().gameTime() - gameTime, game.clock().realTime() - realTime,
                game.scene().stateDigest() != digest, peak_ > 1e-4f};
    }

    /// Each way of being away, and back, and the scene goes on as it was.
    void expectStandsStillWhileAway() {
        Input& window = game.input();
        const std::pair<std::function<void()>, std::function<void()>> aways[] = {
            {[&] { window.setFocus(false); }, [&] { window.setFocus(true); }},
            {[&] { window.setShown(false); }, [&] { window.setShown(true); }},
        };
        for (const auto& [leave, comeBack] : aways) {
            leave();
            const Heard fading = during(0.1_s), away = during(5_s);
            EXPECT_EQ(fading.gameSeconds + fading.realSeconds + away.gameSeconds + away.realSeconds, 0);
            EXPECT_FALSE(fading.changed || away.changed);
            EXPECT_FALSE(away.sounded) << "after a moment, to spare the ears a click";
            comeBack();
            const Heard back = during(1_s);
            EXPECT_NEAR(back.gameSeconds, 1, 0.02) << "no catching up";
            EXPECT_TRUE(back.changed);
            EXPECT_TRUE(back.sounded);
        }
    }

    Game game{{{keys::difficulty, int(Difficulty::normal)}}};

private:
    AudioDevice ears_{game, AudioDevice::Output::memory};
    float peak_ = 0;
};

TEST_F(Background, WhileTheWindowIsAwayTheHouseAndTheMenuStandStillAndAreSilent) {
    // A window that was never told that it has the focus, as on a display without a window manager, runs on.
    game.input().setFocus(false);
    const Heard unfocused = during(1_s);
    EXPECT_TRUE(unfocused.changed && unfocused.sounded);
    EXPECT_NEAR(unfocused.gameSeconds, 1, 0.02);

    game.input().setFocus(true);
    expectStandsStillWhileAway();

    game.defineScene(std::string(sceneNames::menu), scenes::front::buildMenu);
    game.openScene(sceneNames::menu);
    during(1_s);
    expectStandsStillWhileAway();
}

TEST_F(Background, TheGamesOwnPauseOfItsSoundIsAsItWasWhenTheWindowIsBack) {
    game.input().setFocus(true);
    game.audio().setPaused(true);
    game.input().setFocus(false);
    during(1_s);
    game.input().setFocus(true);
    EXPECT_TRUE(game.audio().isPaused());
    EXPECT_FALSE(during(1_s).sounded);
    game.audio().setPaused(false);
    EXPECT_TRUE(during(1_s).sounded);
}

TEST_F(Background, TheMouseMovedWhileAwayDoesNotTurnTheViewWhenTheWindowIsBack) {
    game.input().setFocus(true);
    during(1_s);
    const auto facing = [&] { return game.parts().player.body->rotation(); };
    const Quat before = facing();
    game.input().setFocus(false);
    game.input().mouseMoveBy({400, 0});
    during(0.5_s);
    game.input().setFocus(true);
    during(0.5_s);
    EXPECT_LT(glm::angle(facing() * glm::inverse(before)), 0.01f);

    // The same motion with the focus turns him.
    game.input().mouseMoveBy({400, 0});
    during(0.5_s);
    EXPECT_GT(glm::angle(facing() * glm::inverse(before)), 0.1f);
}

}  // namespace
