/*
 * Works the doors, drawers and cabinets of a running game and checks what that does to her routes,
 * to the nightly reset and to the player's reach and view. A mover's Watcher supplies its Motion,
 * whose clips are played and whose tags tell afterwards whether it stands open or shut. Clips take
 * game time, so the checks on a moved leaf come after a wait.
 */
#include "daycycle/door_reset.h"
#include "house/doors/door_watchers.h"
#include "platform/navigation/navigation.h"
#include "playing/game.h"
#include "scenes/house/plan/waypoints.h"

namespace scenes {
namespace {

class Fittings : public testing::Test {
protected:
    Fittings() { game.scene().named(common::names::vorma).setActive(false); }

    static const house::Motion& motionOf(const SceneObject& mover) { return mover.get<house::Watcher>().motion(); }

    void openEverything() {
        for (const house::Watcher* watcher : game.scene().all<house::Watcher>()) {
            watcher->get<ClipAnimation>().play(watcher->motion().openClip);
        }
        game.run(2.5_s);
    }

    // Completeness is tested first, so the corners of a failed path are not read. Where the path
    // ends counts too: its last corner must lie within 0.7 of the goal.
    bool sheReaches(Vec3 goal) {
        const NavPath path = game.navigation().findPath(vormaStart.position(), goal);
        return path.complete && glm::distance(path.corners.back(), goal) < 0.7f;
    }

    Game game;
};

TEST_F(Fittings, OpenLeavesLeaveHerAWayEverywhereAndLockedDoorsNone) {
    const auto inside = [](Way way) { return opening(way).faceIn(opening(way).to).apply({0, 0, 1}); };
    for (const Way way : {Way::steelDoor, Way::playhouseDoor, Way::linenDoor, Way::spiderDoor}) {
        game.run(0.1_s);
        EXPECT_FALSE(sheReaches(inside(way))) << planOf(opening(way).to).name;
    }
    // The spider door gets its clip by name, ahead of the watchers' clips, so that it too stands
    // open for the loop over the doors.
    game.parts().house.doors.at(Way::spiderDoor)->get<ClipAnimation>().play("vind2DoorOpen");
    openEverything();
    game.run(0.5_s);
    for (const auto& [way, leaf] : game.parts().house.doors) EXPECT_TRUE(sheReaches(inside(way))) << leaf->name();
    for (const Waypoint& point : waypoints) EXPECT_TRUE(sheReaches(point.position())) << planOf(point.room).name;
}

TEST_F(Fittings, TheNightShutsAllThirtyThree) {
    auto& reset = game.parts().gameController->get<daycycle::resetDay>();
    for (const auto& slot : reset.slots()) EXPECT_TRUE(*slot.object) << "nothing to shut with " << slot.clip;
    EXPECT_EQ(game.parts().house.shutAtNight.size(), 33u);

    openEverything();
    // Proves them open first; otherwise the closed tags below could pass without anything having
    // moved.
    for (const auto& mover : game.parts().house.shutAtNight) EXPECT_EQ(mover->tag(), motionOf(*mover).openTag);
    reset.resetDays();
    game.run(1.1_s);
    for (const auto& mover : game.parts().house.shutAtNight) {
        EXPECT_EQ(mover->tag(), motionOf(*mover).closedTag) << mover->name();
        EXPECT_TRUE(mover->get<Collider>().enabled());
    }
}

TEST_F(Fittings, ThePlayerOpensEveryCabinetAndSeesIntoEachDrawer) {
    for (const auto& mover : game.parts().house.shutAtNight) {
        if (mover->tryGet<house::RoomDoor>()) continue;
        const Vec3 front = mover->get<Collider>().bounds().centre();
        Vec3 stand = front + mover->forward() * 2.2f;
        // The floor below the front, with storeys 6 apart: a front at 7.5 gives floor(7.6 / 6) * 6
        // = 6. The added 0.1 counts a front at 5.95 to the storey at 6 as well.
        stand.y = std::floor((front.y + 0.1f) / 6) * 6;
        SCOPED_TRACE(testing::Message() << mover->name() << " at " << front.x << ", " << front.y << ", " << front.z);
        ASSERT_TRUE(game.pilot.walkTo(stand));
        EXPECT_TRUE(game.pilot.use(front));
        game.pilot.wait(1.1_s);
        EXPECT_EQ(mover->tag(), motionOf(*mover).openTag);

        if (SceneObject* spot = mover->findDescendant("Spot")) {
            const Collider& item = spot->add<BoxCollider>(Vec3(0.2f), Vec3(0, 0.1f, 0));
            // Leaves out the player's layer, since the ray starts at his own eye. The first thing
            // hit must belong to the spot, so a drawer front in the way fails.
            const auto seen = game.physics().linecast(game.pilot.eye(), item.bounds().centre() + axis::up * 0.08f,
                                                      ~layerBit(common::layers::player));
            EXPECT_TRUE(seen && seen->collider->self().isInside(*spot));
        }
        mover->get<ClipAnimation>().play(motionOf(*mover).closeClip);
        game.pilot.wait(1.1_s);
    }
}

}  // namespace
}  // namespace scenes
