#include "house/mechanisms/generator.h"

#include "art/sounds/mechanisms.h"
#include "playing/game.h"

namespace {

/// The player in the workshop, across the floor from the generator and out of its way.
class Generator : public testing::Test {
protected:
    Generator() {
        game.standAt(generator.apply({0, 0, 5.5f}));
        game.run(0.2_s);
    }

    int starts() { return timesSounding(game, art::sounds::generatorStart()); }
    int runs() { return timesSounding(game, art::sounds::generatorRunning()); }
    const ClipAnimation& clips() { return game.scene().named("Generator").get<ClipAnimation>(); }

    Game game;
    const Pose generator = game.parts().house.cellar.generator;
};

TEST_F(Generator, StandsSilentUntilHePassesThenCoughsAndRunsOnForGood) {
    game.run(3_s);
    EXPECT_EQ(starts() + runs(), 0);
    EXPECT_FALSE(clips().isPlaying());
    EXPECT_GT(clips().speed(clips().clipNames().front()), 1) << "it shudders at its own pace";

    ASSERT_TRUE(game.pilot.stepTo(generator.apply({0.8f, 0, 2})));
    EXPECT_EQ(starts(), 1);
    EXPECT_EQ(runs(), 0) << "the running sound waits until it has caught";
    EXPECT_TRUE(clips().isPlaying());

    game.run(house::generatorSound::catchesAfterSeconds * 1_s);
    EXPECT_EQ(runs(), 1);

    // Away and past it again: it runs on, and never starts a second time.
    ASSERT_TRUE(game.pilot.stepTo(generator.apply({0, 0, 5.5f})));
    ASSERT_TRUE(game.pilot.stepTo(generator.apply({-0.8f, 0, 2})));
    game.run(5_s);
    EXPECT_EQ(starts(), 0);
    EXPECT_EQ(runs(), 1);
    EXPECT_TRUE(clips().isPlaying());
}

}  // namespace
