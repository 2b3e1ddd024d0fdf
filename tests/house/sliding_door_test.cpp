#include "house/mechanisms/sliding_door.h"

#include "art/sounds/mechanisms.h"
#include "playing/game.h"

using house::doorSlide;

namespace {

/// The player in the old wing, beside one of the plates that hold the stone door open.
class SlidingDoor : public testing::Test {
protected:
    const doorSlide& door() { return game.scene().named("SlidingDoor").get<doorSlide>(); }
    float doorX() { return game.scene().named("SlidingDoor").position().x; }
    int grinds() { return timesSounding(game, art::sounds::stoneDoorSlide()); }
    int clicks() { return timesSounding(game, art::sounds::pressurePlateClick()); }

    Game game;
    const Pose hallPlate = game.parts().house.oldWing.hallPlate;
    const Pose vaultPlate = game.parts().house.oldWing.vaultPlate;
};

TEST_F(SlidingDoor, OpensWhileHeStandsOnThePlateAndTurnsBackTheMomentHeStepsOff) {
    game.standAt(hallPlate.apply({2, 0, 0}));
    game.run(0.5_s);
    EXPECT_FLOAT_EQ(doorX(), doorSlide::shutX);
    EXPECT_EQ(grinds() + clicks(), 0);

    ASSERT_TRUE(game.pilot.stepTo(hallPlate.position));
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(grinds(), 1);
    game.run(0.4_s);
    const float halfOpen = doorX();
    EXPECT_LT(halfOpen, doorSlide::shutX - 0.5f);

    // Off again before it is fully open: it runs back at once, grinding anew.
    ASSERT_TRUE(game.pilot.stepTo(hallPlate.apply({2, 0, 0})));
    const float leaving = doorX();
    game.run(0.2_s);
    EXPECT_GT(doorX(), leaving);
    EXPECT_EQ(grinds(), 1);
    game.run(2_s);
    EXPECT_FLOAT_EQ(doorX(), doorSlide::shutX) << "it stops at its end and goes no further";
    EXPECT_TRUE(door().maxV);
    EXPECT_EQ(grinds(), 0);

    // On it for good: fully open, and quiet there.
    ASSERT_TRUE(game.pilot.stepTo(hallPlate.position));
    game.run(2_s);
    EXPECT_FLOAT_EQ(doorX(), doorSlide::openX);
    EXPECT_TRUE(door().maxH);
    EXPECT_EQ(grinds(), 0);
}

TEST_F(SlidingDoor, TheVaultsOwnPlateLetsHimOut) {
    game.standAt(vaultPlate.apply({0, 0, 2}));
    game.run(0.5_s);
    ASSERT_TRUE(game.pilot.stepTo(vaultPlate.position));
    game.run(2_s);
    EXPECT_FLOAT_EQ(doorX(), doorSlide::openX);
}

}  // namespace
