/*
 * Checks the plan of the house as plain geometry, and then the built house by rays, navigation
 * paths and walking capsules. The plan tests need no scene; those on the fixture build the house,
 * stop its obstacles from carving the navigation and advance once before they ask anything. Paths
 * stand for her way through the house and character movers for the player's, so the two may differ
 * at the same opening, as they do at a crawl hole.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/navigation/nav_obstacle.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/character_mover.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "scenes/house/building/faces.h"
#include "scenes/house/building/shell.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/plan/stairs.h"
#include "scenes/house/plan/waypoints.h"

namespace scenes {
namespace {

class House : public testing::Test {
protected:
    House() {
        app.defineScene("house", [](platform::Scene& scene) { buildHouse(scene); });
        app.openScene("house");
        // As with every lock undone.
        for (auto* obstacle : app.scene().all<platform::NavObstacle>()) obstacle->setCarving(false);
        app.advance(0.02f);
    }

    // Puts the capsule's middle half its height above the feet and 0.05 more, so that it starts
    // clear of the floor: at a height of 2.76 the middle is 1.43 up.
    platform::CharacterMover& standAt(Vec3 feet, float height) {
        return app.scene()
            .create("Walker", {feet + Vec3(0, height / 2 + 0.05f, 0)})
            .add<platform::CharacterMover>(height);
    }

    // Steers in plan alone, 0.1 a step for at most 600 steps, so a goal more than about 60 away is
    // out of reach. Height is judged on arrival: he must be within 1 of the goal, or standing
    // underneath the head of a flight would pass.
    static bool walk(platform::CharacterMover& mover, Vec3 goal) {
        for (int step = 0; step < 600; ++step) {
            const Vec3 way = (goal - mover.feet()) * Vec3(1, 0, 1);
            if (glm::length(way) < 0.15f) return std::abs(goal.y - mover.feet().y) < 1;
            // The steady 0.15 downwards keeps him on the steps when he descends. The direction is
            // never zero here, because a way shorter than 0.15 has already returned.
            mover.move(glm::normalize(way) * 0.1f + Vec3(0, -0.15f, 0));
        }
        return false;
    }

    platform::Application app;
};

TEST(FloorPlan, RoomsAndOpeningsKeepOutOfEachOther) {
    struct Space {
        std::string name;
        Bounds box;
    };
    std::vector<Space> spaces;
    for (const RoomPlan& room : roomPlans()) {
        // Compares addresses, so the lookup must give this very entry and not one that merely
        // looks alike.
        ASSERT_EQ(&planOf(room.id), &room) << room.name << " is out of order";
        for (const Bounds& box : airOf(room)) spaces.push_back({std::string(room.name), box});
    }
    for (const Opening& opening : openings()) {
        spaces.push_back({fmt::format("an opening of the {}", planOf(opening.from).name), opening.box});
    }
    for (std::size_t i = 0; i < spaces.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            // One box of the pair is shrunk by 0.01, so that spaces that only share a face do not
            // count as overlapping.
            EXPECT_FALSE(spaces[i].box.grown(-0.01f).overlaps(spaces[j].box))
                << spaces[i].name << ", " << spaces[j].name;
        }
    }
}

TEST(FloorPlan, EveryShellPutsItsWallsAndFloorInTheFirstTwoSlots) {
    // The wainscot brings in a material of its own, which must not push the walls or the floor out
    // of parts 0 and 1.
    const Finish finish{.wainscot = art::materials::panelling()};
    for (const RoomPlan& room : roomPlans()) {
        const art::Shape shape;
        buildShell(shape, room, finish);
        const auto& parts = shape.mesh().parts;
        EXPECT_TRUE(parts[0].material == finish.walls && !parts[0].indices.empty()) << room.name;
        EXPECT_TRUE(parts[1].material == finish.floor && !parts[1].indices.empty()) << room.name;
    }
}

TEST_F(House, NoRayLeavesAnIndoorRoomButByAnOpening) {
    platform::Random random;
    for (const RoomPlan& room : roomPlans()) {
        if (room.roof == Roof::sky) continue;
        const Bounds air = airOf(room).front();
        const Vec3 eye{air.min.x + 1, air.min.y + 1.2f, air.centre().z};
        for (int i = 0; i < 300; ++i) {
            const Vec3 direction = glm::normalize(random.insideUnitSphere());
            const auto hit = app.physics().raycast(eye, direction, 80);
            const auto passes = [&](const Opening& opening) {
                // Samples the ray every 0.1 over 40 units and accepts the opening at the first
                // point that lies inside it.
                for (float along = 0; along < 40; along += 0.1f) {
                    if (opening.box.contains(eye + direction * along)) return true;
                }
                return false;
            };
            // A hit on the room's own shell is as it should be. A hit farther out, or none within
            // 80, needs an opening somewhere along the ray.
            if (hit && room.bounds().grown(0.05f).contains(hit->point)) continue;
            EXPECT_TRUE(std::ranges::any_of(openings(), passes)) << room.name;
        }
    }
}

TEST_F(House, EveryWaypointCanBeReachedFromEveryOther) {
    std::vector<Waypoint> places(waypoints.begin(), waypoints.end());
    places.insert(places.end(), {playerStart, vormaStart});
    for (const Waypoint& from : places) {
        for (const Waypoint& to : places) {
            const platform::NavPath path = app.navigation().findPath(from.position(), to.position());
            ASSERT_TRUE(path.complete && glm::distance(path.corners.back(), to.position()) < 0.6f)
                << planOf(from.room).name << " to " << planOf(to.room).name;
        }
    }
}

TEST_F(House, FurnitureLeavesEveryDoorwayOpenToHerAndNoCrawlHoleIs) {
    for (const Opening& opening : openings()) {
        const bool crawl = opening.kind == OpeningKind::crawlHole;
        const bool walkable = opening.size().y > 3 && !opening.recess && opening.way != Way::brokenGable;
        if (!crawl && (!walkable || opening.kind == OpeningKind::floorHole)) continue;
        const Vec3 sill = opening.pose().position;
        const platform::NavPath path = app.navigation().findPath(vormaStart.position(), sill);
        // Only the end of the path is judged, not its completeness: it must come within 0.6 of a
        // doorway's sill and must stay farther than that from a crawl hole's.
        EXPECT_EQ(glm::distance(path.corners.back(), sill) < 0.6f, !crawl)
            << planOf(opening.from).name << " to " << planOf(opening.to).name;
    }
}

TEST_F(House, ThePlayersCapsuleClimbsBothStaircasesUpAndDown) {
    for (const Flight& flight : stairs().flights) {
        // The walk begins 1 before the flight and ends 1 past its run at the full rise, so the
        // first and the last step are both crossed in each direction.
        const Vec3 foot = flight.pose().apply({0, 0, -1});
        const Vec3 head = flight.pose().apply({0, flight.style.rise, flight.style.run + 1});
        platform::CharacterMover& mover = standAt(foot, 2.76f);
        EXPECT_TRUE(walk(mover, head) && walk(mover, foot)) << planOf(flight.room).name;
        mover.self().setActive(false);
    }
}

TEST_F(House, CrawlHolesLetOnlyACrouchingPlayerThrough) {
    for (const Opening& hole : openings()) {
        if (hole.kind != OpeningKind::crawlHole) continue;
        for (float height : {1.8f, 2.76f}) {
            platform::CharacterMover& mover = standAt(hole.faceIn(hole.from).apply({0, 0, 1}), height);
            EXPECT_EQ(walk(mover, hole.faceIn(hole.to).apply({0, 0, 0.8f})), height < crawlHeight)
                << planOf(hole.from).name;
            // Takes the capsule out of play, so that it does not stand in the way of the next one.
            mover.self().setActive(false);
        }
    }
}

}  // namespace
}  // namespace scenes
