#include "driving/thumbs.h"
#include "playing/game.h"

namespace {

/// A minute of blundering about, with Vorma on her rounds. The touches take no notice of what happens.
std::uint64_t stateAfterBlundering(std::uint64_t seed) {
    Game game({}, seed);
    game.parts().vorma.brain->setEnabled(true);
    driving::Thumbs thumbs(game);
    Random whim(3);
    for (int second = 0; second < 60; ++second) {
        const Vec2 stick(whim.unit() - 0.5f, 0.9f), turn(6 * whim.unit() - 3, 0);
        thumbs.putFingerOn(*game.parts().hud.useButton);
        for (int frame = 0; frame < 60; ++frame) {
            thumbs.pushStick(stick);
            thumbs.dragView(turn);
            game.frame();
            thumbs.liftFinger();
        }
    }
    return game.scene().stateDigest();
}

TEST(Replay, TheSameSeedAndTouchesLeaveTheHouseInTheSameState) {
    const std::uint64_t first = stateAfterBlundering(7);
    EXPECT_EQ(stateAfterBlundering(7), first);
    EXPECT_NE(stateAfterBlundering(8), first);
}

}  // namespace
