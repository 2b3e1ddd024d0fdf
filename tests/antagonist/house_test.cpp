#include <fmt/format.h>

#include <set>

#include "antagonist/noise.h"
#include "daycycle/capture.h"
#include "platform/animation/animation.h"
#include "platform/navigation/navigation.h"
#include "platform/render/mesh_renderer.h"
#include "playing/game.h"

using namespace antagonist;
using namespace scenes;

namespace {

struct Prop : ScriptComponent {};

/// The real house on the first morning, watched for what she must never do.
class Haunting : public Game {
public:
    explicit Haunting(Difficulty difficulty, std::uint64_t seed = 1)
        : Game({{keys::difficulty, int(difficulty)}}, seed) {}

    EnemyAIVorma& brain() const { return *parts().vorma.brain; }
    Vec3 herPlace() const { return parts().vorma.root->position(); }

    void makeNoise(Vec3 where) {
        alertVorma(*parts().vorma.root, {.restartsSearch = true, .renewsPatience = true});
        placeNoiseMarker(scene().create("Prop", {where}).add<Prop>(), parts().noises.marker,
                         MarkerPlacement::alwaysPlacing);
    }

    /// Like runUntil, and fails the test if meanwhile she stands longer than she has reason to or passes a shut door.
    bool watchUntil(const std::function<bool()>& condition, float atMost) {
        return runUntil([&] { return watch(), condition(); }, atMost);
    }

    /// As if the player had gone round behind her back.
    void shutDoorsAwayFromHer() {
        for (const auto& [way, leaf] : parts().house.doors) {
            if (glm::distance(leaf->position(), herPlace()) < 8) continue;
            if (leaf->tag() == "innerdoorOpen") leaf->get<ClipAnimation>().play("InnerdoorClose");
            if (leaf->tag() == "smalldoorOpen") leaf->get<ClipAnimation>().play("SmallDoorClose");
        }
    }

private:
    /// A wait, a search and a trap, or the same waypoint drawn three times running.
    static constexpr float longestStand = 45;

    void watch() {
        const Vec3 before = std::exchange(lastPlace_, herPlace());
        standing_ = before == lastPlace_ ? standing_ + frameLength : 0;
        if (standing_ > longestStand) fail("stands");
        for (const auto& [way, leaf] : parts().house.doors) {
            const bool shut = leaf->tag().ends_with("Closed") || leaf->tag().ends_with("Locked");
            const Bounds& doorway = opening(way).box;
            if (shut && doorway.contains(lastPlace_ + axis::up) && !doorway.contains(before + axis::up))
                fail("walks through a door that is " + leaf->tag());
        }
    }

    void fail(const std::string& what) {
        ADD_FAILURE() << fmt::format("she {} at ({:.1f}, {:.1f}, {:.1f})", what, lastPlace_.x, lastPlace_.y,
                                     lastPlace_.z);
        standing_ = 0;
    }

    Vec3 lastPlace_{0};
    float standing_ = 0;
};

/// Where she can neither see nor feel him, and he is no part of the story.
void putPlayerAway(Haunting& house) {
    house.parts().player.body->setPose(standingOn({planOf(RoomId::gableCourt).bounds().min + Vec3(3, 0, 3)}));
}

}  // namespace

TEST(InTheHouse, ACreakBringsHerUpFromTheCellarAndSheCatchesAPlayerWhoStays) {
    Haunting house(Difficulty::normal);
    const Vec3 boards = house.parts().creakingFloors.ordinary->children().front()->position();
    ASSERT_TRUE(house.pilot.walkTo(boards));
    EXPECT_TRUE(house.brain().vormaHearObject);
    EXPECT_TRUE(house.watchUntil([&] { return house.brain().huntPlayer; }, 30_s));
    const auto& capture = house.parts().player.body->get<daycycle::playerCaught>();
    EXPECT_TRUE(house.watchUntil([&] { return capture.vormaTakePlayer; }, 8_s));
    house.run(1.5_s);
}

TEST(InTheHouse, APlayerWhoRunsAndKeepsOutOfSightIsGivenUp) {
    Haunting house(Difficulty::easy);
    auto& brain = house.brain();
    const Vec3 hall = house.parts().house.waypoints[0]->position();
    ASSERT_TRUE(house.pilot.walkTo(hall + Vec3(-2, 0, -3)));
    house.makeNoise(hall);
    ASSERT_TRUE(house.pilot.waitUntil([&] { return brain.huntPlayer; }, 60_s));

    bool searched = false;
    house.pilot.afterFrame = [&] { searched |= brain.VormaSearching && !brain.vormaIsFollow; };
    const Vec3 backStairs = opening(Way::groundStairsDoorway).pose().position;
    const auto& waypoints = house.parts().house.waypoints;
    for (Vec3 goal : {opening(Way::servingDoorway).pose().position, opening(Way::kitchenDoorway).pose().position,
                      backStairs, waypoints[8]->position()}) {
        ASSERT_TRUE(house.pilot.walkTo(goal));
        ASSERT_FALSE(brain.playerGetCaught) << "on the way to " << goal.x << " " << goal.z;
    }
    EXPECT_TRUE(searched);
}

TEST(InTheHouse, FromEveryWaypointSheRunsToANoiseAtEveryOtherOpeningTheDoorsOnHerWay) {
    Haunting house(Difficulty::extreme);
    putPlayerAway(house);
    auto& brain = house.brain();
    for (const auto& from : brain.nav) {
        for (const auto& to : brain.nav) {
            house.parts().vorma.root->setPosition(from->position());
            house.shutDoorsAwayFromHer();
            house.makeNoise(to->position());
            EXPECT_TRUE(house.watchUntil([&] { return brain.VormaSearching; }, 60_s)) << from->name() << to->name();
            EXPECT_LT(glm::distance(house.herPlace(), to->position()), 5) << from->name() << to->name();
        }
    }
}

TEST(InTheHouse, InAnHourSheNeverSticksAndComesToEveryWaypoint) {
    Haunting house(Difficulty::normal);
    house.frameLength = 1.0f / 30;
    putPlayerAway(house);
    auto& brain = house.brain();
    std::set<std::string> reached;
    const auto note = [&] {
        if (brain.target && glm::distance(house.herPlace(), brain.target->position()) < 5)
            reached.insert(brain.target->name());
        return false;
    };
    for (int minute = 0; minute < 60; ++minute) {
        house.watchUntil(note, 60_s);
        house.shutDoorsAwayFromHer();
    }
    for (const auto& waypoint : brain.nav) EXPECT_TRUE(reached.contains(waypoint->name())) << waypoint->name();
    EXPECT_EQ(house.animation().missingClips(), std::set<std::string>());
}

TEST(InTheHouse, EveryLooseBoardLiesOnOpenFloorWithRoomToPass) {
    Game house;
    for (const SceneObject* boards : house.parts().creakingFloors.extreme->children()) {
        for (Vec3 corner : {Vec3(-1, 0, -0.5f), Vec3(1, 0, -0.5f), Vec3(-1, 0, 0.5f), Vec3(1, 0, 0.5f)}) {
            const Vec3 at = boards->pose().apply(corner);
            const auto ground = house.physics().raycast(at + axis::up * 3.5f, axis::down);
            EXPECT_TRUE(ground && isNear(ground->point, at, 0.02f)) << at.x << " " << at.y << " " << at.z;
        }
        const auto hasRoom = [&](float side) {
            return house.navigation().sample(boards->pose().apply({0, 0, side}), 0.3f).has_value();
        };
        EXPECT_TRUE(hasRoom(-1.1f) || hasRoom(1.1f)) << boards->position().x << " " << boards->position().z;
    }
}

TEST(Practice, InTheHouseSheComesUpToHimUnseenAndUnheardAndCatchesNobody) {
    Haunting house(Difficulty::practice);
    const SceneObject& her = *house.parts().vorma.root;
    ASSERT_TRUE(house.brain().isRunning());
    house.standAt(house.brain().nav[0]->position());
    const Vec3 hisPlace = house.pilot.feet();
    house.makeNoise(hisPlace);

    float nearest = glm::distance(house.herPlace(), hisPlace);
    const auto isHers = [&](const Voice& voice) { return voice.player && voice.player->self().isInside(her); };
    const auto showsHerself = [&] {
        nearest = std::min(nearest, glm::distance(house.herPlace(), hisPlace));
        return house.brain().huntPlayer || house.brain().playerGetCaught ||
               std::ranges::any_of(house.parts().vorma.root->allInTree<MeshRenderer>(), &MeshRenderer::isRunning) ||
               std::ranges::any_of(house.audio().voices(), isHers);
    };
    EXPECT_FALSE(house.runUntil(showsHerself, 60_s));
    EXPECT_LT(nearest, 6);
}
