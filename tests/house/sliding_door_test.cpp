#include "house/mechanisms/sliding_door.h"

#include "art/sounds/mechanisms.h"
#include "house/doors/boarded_door.h"
#include "platform/navigation/navigation.h"
#include "playing/game.h"

using house::doorSlide;
using scenes::RoomId;

namespace {

/// The player in the old wing, before the stone door that its plates hold open.
class SlidingDoor : public testing::Test {
protected:
    const doorSlide& door() { return game.scene().named("SlidingDoor").get<doorSlide>(); }
    float doorX() { return game.scene().named("SlidingDoor").position().x; }
    bool standsOnAPlate() { return game.scene().named("HaveObjects").get<house::haveObjects>().playerStandOnPlatta; }
    int grinds() { return timesSounding(game, art::sounds::stoneDoorSlide()); }
    int clicks() { return timesSounding(game, art::sounds::pressurePlateClick()); }
    /// On the floor, `out` units from the wall's face on that side and `along` to the viewer's left of the middle.
    Vec3 before(RoomId side, float out, float along = 0) {
        Vec3 floor = scenes::opening(scenes::Way::slidingDoor).faceIn(side).apply({along, 0, out});
        floor.y = scenes::planOf(side).floor();
        return floor;
    }

    Game game;
};

TEST_F(SlidingDoor, OpensWhileHeStandsOnThePlateAndTurnsBackTheMomentHeStepsOff) {
    game.standAt(before(RoomId::oldHall, 3.5f));
    game.run(0.5_s);
    EXPECT_FLOAT_EQ(doorX(), doorSlide::shutX);
    EXPECT_EQ(grinds() + clicks(), 0);
    EXPECT_FALSE(standsOnAPlate());

    ASSERT_TRUE(game.pilot.stepTo(before(RoomId::oldHall, 1)));
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(grinds(), 1);
    game.run(0.4_s);
    const float halfOpen = doorX();
    EXPECT_LT(halfOpen, doorSlide::shutX - 0.5f);

    // Off again before it is fully open: it runs back at once, grinding anew.
    ASSERT_TRUE(game.pilot.stepTo(before(RoomId::oldHall, 3)));
    const float leaving = doorX();
    game.run(0.2_s);
    EXPECT_GT(doorX(), leaving);
    EXPECT_EQ(grinds(), 1);
    game.run(2_s);
    EXPECT_FLOAT_EQ(doorX(), doorSlide::shutX) << "it stops at its end and goes no further";
    EXPECT_TRUE(door().maxV);
    EXPECT_EQ(grinds(), 0);

    // On it for good: fully open, and quiet there.
    ASSERT_TRUE(game.pilot.stepTo(before(RoomId::oldHall, 1)));
    game.run(2_s);
    EXPECT_FLOAT_EQ(doorX(), doorSlide::openX);
    EXPECT_TRUE(door().maxH);
    EXPECT_EQ(grinds(), 0);
    EXPECT_TRUE(standsOnAPlate());

    // Through onto the vault's plate, and off it.
    ASSERT_TRUE(game.pilot.stepTo(before(RoomId::oldVault, 0.8f)));
    EXPECT_TRUE(standsOnAPlate());
    ASSERT_TRUE(game.pilot.stepTo(before(RoomId::oldVault, 3.5f)));
    EXPECT_FALSE(standsOnAPlate());
}

TEST_F(SlidingDoor, HeWalksInAndOutAtAnEvenPaceAndItShutsBehindHimEachTime) {
    game.standAt(before(RoomId::oldHall, 4));
    game.run(0.3_s);
    // Straight on, without waiting for it: the leaf is fully open before he reaches it.
    ASSERT_TRUE(game.pilot.stepTo(before(RoomId::oldVault, 3.5f)));
    EXPECT_EQ(game.room(), RoomId::oldVault);
    game.run(2_s);
    EXPECT_FLOAT_EQ(doorX(), doorSlide::shutX);

    // Onto the vault's plate near a corner, and out along the jamb there.
    ASSERT_TRUE(game.pilot.stepTo(before(RoomId::oldVault, 0.8f, 1.1f)));
    ASSERT_TRUE(game.pilot.stepTo(before(RoomId::oldHall, 4, -1.1f)));
    EXPECT_EQ(game.room(), RoomId::oldHall);
    game.run(2_s);
    EXPECT_FLOAT_EQ(doorX(), doorSlide::shutX);
}

TEST_F(SlidingDoor, NeverShutsOnHimWhereverHeStopsInItsWay) {
    // At either end of the leaf's run and in the doorway itself, standing still until it would have shut twice over.
    for (const Vec3 stop : {before(RoomId::oldHall, 0.6f, -1.6f), before(RoomId::oldHall, 0.6f, 1.6f),
                            before(RoomId::oldVault, -0.25f), before(RoomId::oldVault, 0.4f, 0.9f)}) {
        game.standAt(before(RoomId::oldHall, 1));
        game.run(2_s);
        ASSERT_TRUE(game.pilot.stepTo(stop))
            << stop.x << ", " << stop.z << " from " << game.pilot.feet().x << ", " << game.pilot.feet().z;
        game.run(3_s);
        EXPECT_FLOAT_EQ(doorX(), doorSlide::openX) << stop.x << ", " << stop.z;
        EXPECT_LT(glm::distance(game.pilot.feet(), stop), 0.3f) << "it has not shoved him";
    }
}

TEST_F(SlidingDoor, HerWaysNeverLeadThroughIt) {
    const auto through = [&] {
        return game.navigation().findPath(before(RoomId::oldHall, 3), before(RoomId::oldVault, 3)).complete;
    };
    EXPECT_FALSE(through());
    game.standAt(before(RoomId::oldHall, 1));
    game.run(2_s);
    EXPECT_FLOAT_EQ(doorX(), doorSlide::openX);
    EXPECT_FALSE(through()) << "nor while it stands open";
}

}  // namespace
