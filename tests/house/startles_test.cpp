/*
 * Sets off small surprises and checks that they behave: a microwave that springs open with sparks,
 * a locker that bangs only once, and a splash sound that is short enough.
 */
#include "art/sounds/body.h"
#include "art/sounds/doors.h"
#include "house/doors/cabinet_watchers.h"
#include "platform/render/particle_system.h"
#include "playing/game.h"

namespace {

TEST(Microwave, SpringsOpenOnceAndSpitsSparks) {
    Game game;
    const Pose oven = game.parts().house.ground.microwave;
    const SceneObject &door = game.scene().named("MicrowaveDoor"), &sparks = game.scene().named("MicrowaveSparks");
    // The local height cancels the oven's own and adds the floor's: with the oven at 1.2 and the
    // floor at 0.1, he stands at 0.1.
    game.standAt(oven.apply({0, -oven.position.y + scenes::floorOf(scenes::Level::ground), 2.4f}));
    EXPECT_FALSE(sparks.isActive());

    ASSERT_TRUE(game.pilot.use(oven.apply({0.15f, 0.4f, 0.45f})));
    EXPECT_TRUE(game.runUntil([&] { return !sparks.get<ParticleSystem>().particles().empty(); }, 0.3_s));
    game.run(1_s);
    // A dot product below 0.1 means the door has turned by more than about 84 degrees.
    EXPECT_LT(glm::dot(door.forward(), oven.rotation * axis::forward), 0.1f);
    EXPECT_EQ(door.tag(), untagged);
}

TEST(Locker, BangsOpenOnlyTheFirstTimeHeComesNear) {
    Game game;
    const Pose locker = game.parts().house.cellar.locker;
    const SceneObject& door = game.scene().named("LockerDoor");
    // The value is the number of bangs expected on each approach, so the door must be shut before
    // the first and still open before the second.
    for (const int bangs : {1, 0}) {
        game.standAt(locker.apply({3.2f, 0, 1.9f}));
        game.run(4_s);
        EXPECT_EQ(door.get<house::lockerdoorscript>().doorOpen, bangs == 0);
        ASSERT_TRUE(game.pilot.stepTo(locker.apply({1.6f, 0, 1.9f})));
        EXPECT_EQ(timesSounding(game, art::sounds::lockerBang()), bangs);
    }
    // Below 0.5 means turned by more than 60 degrees.
    EXPECT_LT(glm::dot(door.forward(), locker.rotation * axis::forward), 0.5f);
}

TEST(Splash, HasDiedAwayBeforeItsZoneSwitchesOff) {
    Game game;
    EXPECT_LE(game.scene().load(art::sounds::waterSplash())->seconds(), 1);
}

}  // namespace
