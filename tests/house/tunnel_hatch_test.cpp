#include "house/mechanisms/tunnel_hatch.h"

#include "art/sounds/mechanisms.h"
#include "playing/game.h"

using scenes::RoomId;

namespace {

/// The player in the drain tunnel, a few strides before the hatch over the niche.
class TunnelHatch : public testing::Test {
protected:
    TunnelHatch() {
        game.standAt(sill.apply({0, 0, 3}));
        game.run(0.2_s);
    }

    SceneObject* hatch() { return game.scene().findByName("TunnelHatch"); }
    int swings() { return timesSounding(game, art::sounds::tunnelHatchSwings()); }

    Game game;
    const Pose sill = game.parts().house.cellar.tunnelHatch;
};

TEST_F(TunnelHatch, SwingsInOnceAsHeWalksIntoItLetsHimThroughAndIsGoneLater) {
    const Vec3 inside = sill.apply({0, 0, -1.5f}), before = sill.apply({0, 0, 2.5f});
    ASSERT_TRUE(hatch());
    EXPECT_FALSE(hatch()->get<house::moveTunnellock>().LockMoved);

    ASSERT_TRUE(game.pilot.stepTo(inside));
    EXPECT_TRUE(hatch()->get<house::moveTunnellock>().LockMoved);
    EXPECT_LT(glm::distance(game.pilot.feet() * Vec3(1, 0, 1), inside * Vec3(1, 0, 1)), 0.6f) << "it held him back";
    EXPECT_EQ(swings(), 1);

    // Out and in again, while it still hangs there: nothing more happens.
    game.run(2_s);
    ASSERT_TRUE(game.pilot.stepTo(before));
    ASSERT_TRUE(game.pilot.stepTo(inside));
    EXPECT_EQ(swings(), 0);

    game.run(float(house::moveTunnellock::goneAfterSeconds) * 1_s);
    EXPECT_FALSE(hatch());
}

}  // namespace
