/*
 * Uses the remote control on the linen room's lock, first from too far away, then from close by,
 * then again once it is open. The fixture works out a near and a far spot in the corridor from the
 * lock's pose, and the test reads the outcome from object visibility, the door's tag, the lamp's
 * colour and the sounds being played.
 */
#include "house/mechanisms/remote_lock.h"

#include "art/sounds/mechanisms.h"
#include "house/doors/motions.h"
#include "platform/render/mesh_renderer.h"
#include "playing/game.h"

using player::Item;
using scenes::RoomId;

namespace {

/// The player in the corridor with the remote control in his hand, out of reach of the linen room's lock.
class RemoteLock : public testing::Test {
protected:
    RemoteLock() {
        const Vec3 lock = root.position();
        const float floor = scenes::planOf(RoomId::corridor).bounds().min.y;
        near = {root.pose().apply({0, 0, 2}).x, floor, root.pose().apply({0, 0, 2}).z};
        // Steps 8 along the corridor to the side that has room: a lock at x 20 gives 12, one at x
        // 10 gives 18.
        far = {lock.x > 18.5f ? lock.x - 8 : lock.x + 8, floor, near.z};
        game.standAt(far);
        game.run(0.2_s);
    }

    bool showing(std::string_view name) {
        const SceneObject* object = game.scene().findByName(name);
        // An object that can't be found counts as not showing.
        return object && object->isActive();
    }
    int clicks() { return timesSounding(game, art::sounds::remoteClick()); }
    std::string_view door() const { return game.parts().house.doors.at(scenes::Way::linenDoor)->tag(); }
    const Color& lamp() const { return root.findDescendant("Lamp")->get<MeshRenderer>().material().color; }

    Game game;
    // Declared after game, because it is looked up there, and before the constructor body that
    // reads its position.
    const SceneObject& root = *game.scene().findByName("RemoteLock");
    Vec3 near{0}, far{0};
};

TEST_F(RemoteLock, FromAfarItAsksHimToComeCloserAndCloseByItOpensTheDoorForGood) {
    EXPECT_FALSE(showing("UseRemoteButton")) << "without the remote";
    game.give(Item::remote);
    game.run(0.1_s);
    ASSERT_TRUE(game.pilot.press("UseRemoteButton"));
    game.frame();
    EXPECT_TRUE(showing("NeedToGetCloserText"));
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(door(), "smalldoorLocked");
    game.run(3.2_s);
    EXPECT_FALSE(showing("NeedToGetCloserText"));

    ASSERT_TRUE(game.pilot.walkTo(near));
    ASSERT_TRUE(game.pilot.press("UseRemoteButton"));
    game.frame();
    // The door is unlocked but still shut: its tag changes from locked to closed, not to open.
    EXPECT_EQ(door(), house::motions::smallDoor.closedTag);
    EXPECT_FALSE(showing("NeedToGetCloserText"));
    EXPECT_EQ(lamp(), house::UseRemote::unlockedLamp);
    EXPECT_TRUE(showing("BoltDrawn") && !showing("BoltShot") && !showing("LockFace"));
    EXPECT_EQ(timesSounding(game, art::sounds::remoteLockOpens()), 1);

    // Open, it only clicks, whether near or far.
    for (const Vec3 spot : {near, far}) {
        ASSERT_TRUE(game.pilot.walkTo(spot));
        // Lets the sounds of the previous press end, so that clicks() counts this press alone.
        game.run(1_s);
        ASSERT_TRUE(game.pilot.press("UseRemoteButton"));
        game.frame();
        EXPECT_FALSE(showing("NeedToGetCloserText"));
        EXPECT_EQ(clicks(), 1);
    }
    ASSERT_TRUE(game.pilot.walkTo(scenes::planOf(RoomId::linenRoom).bounds().centre()));
    EXPECT_EQ(game.room(), RoomId::linenRoom);
}

}  // namespace
