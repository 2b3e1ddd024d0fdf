/*
 * Measures how loud Vorma's steps, the player's own, the music and the house are at the player's
 * ears, and compares them. The fixture silences her by herself and listens after every frame of
 * the pilot, recording the game's sound into memory. A level is thus the loudest frame while an
 * action plays, so an action has to let time pass to be measured. The highest single sample is
 * kept too, for the test on clipping.
 */
#include "art/sounds/sounds.h"
#include "daycycle/sound/music.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_player.h"
#include "platform/navigation/nav_agent.h"
#include "playing/game.h"

namespace scenes {
namespace {

/// The real mix in the hall. Levels are those of the loudest frame, in decibels below full scale.
class Mix : public testing::Test {
protected:
    Mix() {
        // Brain, agent and animation are all stopped, so she neither moves nor steps except where
        // a test makes her.
        game.parts().vorma.brain->setEnabled(false);
        game.parts().vorma.root->get<NavAgent>().setEnabled(false);
        game.parts().vorma.bones->get<ClipAnimation>().setEnabled(false);
        game.parts().player.body->setPose(standingOn({{19, 0, 24}}));
        game.pilot.afterFrame = [this] { listen(); };
        game.pilot.wait(4_s);
    }

    // Starts from zero, so nothing heard earlier counts. A mean square of 0.01 gives 10 *
    // log10(0.01) = -20; complete silence gives minus infinity.
    float levelDuring(const std::function<void()>& action) {
        power_ = 0;
        action();
        return 10 * std::log10(power_);
    }

    float background() {
        return levelDuring([&] { game.pilot.wait(8_s); });
    }

    /// Her own sound source, carried to that place.
    float herStepsAt(Vec3 place) {
        game.parts().vorma.root->setPosition(place);
        return levelDuring([&] {
            for (const SoundRecipe& step : art::sounds::vormaSteps()) {
                game.parts().vorma.bones->get<AudioPlayer>().playOneShot(game.assets().load(step));
                game.pilot.wait(0.8_s);
            }
        });
    }

    Game game{{{common::keys::difficulty, int(common::Difficulty::normal)}}};
    float peak = 0;

private:
    void listen() {
        ears_.update();
        const std::vector<Vec2> samples = ears_.record(game.frameLength);
        float sum = 0;
        for (const Vec2 sample : samples) {
            // The squares of both channels are averaged, so a sound in one ear alone counts half
            // of the same sound in both.
            sum += glm::dot(sample, sample) / 2;
            // Never reset, unlike the power, so it covers all frames since the fixture began to
            // listen.
            peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
        }
        power_ = std::max(power_, sum / float(samples.size()));
    }

    AudioDevice ears_{game, AudioDevice::Output::memory};
    float power_ = 0;
};

TEST_F(Mix, HerStepsStandOutFromTheHouseAndTellHowNearSheIs) {
    const float house = background();
    const float beside = herStepsAt({19, 0, 28}), nextRoom = herStepsAt({8, 0, 23}),
                upstairs = herStepsAt({9.5f, 6, 27}), farCellar = herStepsAt({20, -6, 5});
    game.parts().vorma.root->setPosition({20, -6, 5});
    const float his = levelDuring([&] { game.pilot.stepTo({19, 0, 30}); });
    EXPECT_GT(house, -45);
    // Three decibels are about twice the power, and six about four times.
    EXPECT_GT(beside, nextRoom + 3);
    EXPECT_GT(upstairs, house + 3);
    EXPECT_GT(nextRoom, farCellar + 3);
    EXPECT_GT(his, house + 3);
    EXPECT_GT(beside, his + 3);
}

/// In a chase the player finds her by her steps, so the music that swells with it stays under them.
TEST_F(Mix, HerStepsAreHeardOverTheChaseMusic) {
    const float beside = herStepsAt({19, 0, 28}), nextRoom = herStepsAt({8, 0, 23});
    const auto swelling = [&](SceneObject& holder, daycycle::SwellingMusic& music) {
        // The flag fades the music up while true and down while false. Full volume must be reached
        // before the level is taken, and the player must have stopped before the next music is
        // measured.
        music.startFade = true;
        game.pilot.wait(4_s);
        EXPECT_EQ(holder.get<AudioPlayer>().volume(), 0.7f);
        const float level = background();
        music.startFade = false;
        game.pilot.wait(8_s);
        EXPECT_FALSE(holder.get<AudioPlayer>().isPlaying());
        return level;
    };
    SceneObject& hunt = *game.parts().vorma.huntMusic;
    SceneObject& teddy = *game.parts().vorma.teddyMusic;
    // A braced list is evaluated from left to right, so the hunt music has died away before the
    // teddy's begins.
    for (const float music : {swelling(hunt, hunt.get<daycycle::fadeUpDownVormaHunt>()),
                              swelling(teddy, teddy.get<daycycle::fadeUpDownTeddyMusic>())}) {
        EXPECT_GE(beside, music + 6);
        EXPECT_GE(nextRoom, music);
    }
}

TEST_F(Mix, LoudSoundsAtOnceDoNotClip) {
    using namespace art::sounds;
    for (const SoundRecipe& sound :
         {bearTrapSnap(), floorGivesWay(), doorSmash(), vormaCackle(), vormaStrikes().front()}) {
        game.audio().playAtPoint(game.assets().load(sound), game.pilot.eye() + axis::right);
    }
    game.pilot.wait(3_s);
    // The lower bound shows that the sounds did come together loudly; the upper one leaves a
    // thousandth for rounding above full scale.
    EXPECT_GT(peak, 0.7f);
    EXPECT_LE(peak, 1.001f);
}

}  // namespace
}  // namespace scenes
