/*
 * Opens the steel door by hitting the plate of its lock, once with a shot and once with a bolt.
 * The door's tag tells the state: it changes from the locked tag to the closed tag of an ordinary
 * inner door. The lock object outlasts the hit for a moment and then leaves the scene, so tests
 * look at it before that time is up.
 */
#include "house/mechanisms/slide_plate.h"

#include "art/mechanisms/slide_plate.h"
#include "house/doors/motions.h"
#include "player/items/inventory.h"
#include "playing/game.h"
#include "scenes/items/items.h"

using player::Item;
using scenes::RoomId;

namespace {

/// The player in the workshop, four strides before the lock beside the steel door.
class SlidePlate : public testing::Test {
protected:
    SlidePlate() {
        // The root reference is a member with its own initialiser, so it is already bound when
        // this body runs.
        const Vec3 before = root.pose().apply({0, 0, 4});
        game.standAt({before.x, scenes::planOf(RoomId::workshop).bounds().min.y, before.z});
        game.run(0.2_s);
    }

    /// Laid at his feet and picked up, so that a load goes into the weapon.
    void take(Item item) {
        // The direction is normalised before its height is dropped, so the spot is at most one
        // unit away: an offset of (3, 4, 0) becomes (0.6, 0.8, 0) and then (0.6, 0, 0).
        const Vec3 spot = game.pilot.feet() + glm::normalize(root.position() - game.pilot.feet()) * Vec3(1, 0, 1);
        game.add([&](Scene& scene) { scenes::layItem(scene, item, {spot + axis::up * 0.05f}); });
        // ASSERT_TRUE needs a function that returns void, which is why this helper reports nothing
        // to its caller.
        ASSERT_TRUE(game.pilot.lookAt(spot + axis::up * 0.1f) && game.pilot.press("PickUpButton"));
        game.run(0.6_s);
    }
    bool fire(Item weapon, Item load, std::string_view button) {
        // The weapon comes first, so that it is there to receive the load.
        take(weapon);
        take(load);
        return game.pilot.lookAt(plate().position()) && game.pilot.press(button);
    }

    const SceneObject& plate() const { return *root.findDescendant("Plate"); }
    // Looked up afresh on each call, and null once the lock has gone.
    SceneObject* lock() { return game.scene().findByName("SlidePlateLock"); }
    std::string_view steelDoor() const { return game.parts().house.doors.at(scenes::Way::steelDoor)->tag(); }

    Game game;
    const SceneObject& root = *game.scene().findByName("SlidePlate");
};

TEST_F(SlidePlate, AShotKnocksThePlateDownAndTheSteelDoorOpensLikeAnyOther) {
    EXPECT_EQ(steelDoor(), "steeldoorLocked");
    ASSERT_TRUE(fire(Item::oldShotgun, Item::ammo, "ShootButton"));
    game.run(0.1_s);
    EXPECT_EQ(steelDoor(), house::motions::innerDoor.closedTag);
    ASSERT_TRUE(lock()) << "it stays a second, for its sound";
    game.run(1_s);
    EXPECT_FALSE(lock()) << "nothing is left to hit";
    EXPECT_LT(plate().localPosition().y, art::slidePlate::plateHome.y - 0.4f) << "the plate has not dropped";

    const Vec3 strongRoom = scenes::planOf(RoomId::strongRoom).bounds().centre();
    ASSERT_TRUE(game.pilot.walkTo(strongRoom));
    EXPECT_EQ(game.room(), RoomId::strongRoom);
}

TEST_F(SlidePlate, ABoltThatFliesIntoItOpensItOnce) {
    ASSERT_TRUE(fire(Item::armborst, Item::arrow, "ArrowButton"));
    // The bolt needs time to fly, so this waits for the tag to change instead of checking at a
    // fixed moment as for the shot.
    ASSERT_TRUE(game.runUntil([&] { return steelDoor() != "steeldoorLocked"; }, 1_s));
    EXPECT_EQ(steelDoor(), house::motions::innerDoor.closedTag);
    // Has to come before the wait below, after which there is no lock left to read.
    EXPECT_TRUE(lock()->get<house::SkjutplattaDoor>().doorUnlockedArrow);
    game.run(1.2_s);
    EXPECT_FALSE(lock());
}

}  // namespace
