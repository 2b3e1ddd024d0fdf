#include <fmt/format.h>

#include <set>

#include "antagonist/brain/gait.h"
#include "antagonist/noise.h"
#include "art/architecture/doors.h"
#include "daycycle/capture.h"
#include "driving/car.h"
#include "house/car/readiness.h"
#include "house/doors/motions.h"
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

/// From the face of that door's shut leaf to `point`, toward the room that it swings out of, or else into.
float clearanceOfShutLeaf(Way way, bool fromBehindIt, Vec3 point) {
    const Opening& doorway = opening(way);
    const float leafFace = doorway.size().z / 2 - (fromBehindIt ? art::doorThickness : 0);
    const float depth = (glm::inverse(doorway.pose().rotation) * (point - doorway.pose().position)).z;
    return fromBehindIt ? leafFace - depth : depth - leafFace;
}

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

/// In her rage, and once the engine runs, she keeps her pace up to a shut door; but its leaf stops her body until it
/// has swung open, so that she neither sees him through it nor takes him across it. So it does at a slant, where her
/// ray meets the leaf further out than her body does.
TEST(InHerRage, AShutDoorHoldsHerAtItsLeafUntilItHasSwungOpen) {
    const struct {
        std::string_view what;
        Way way;
        Vec3 hers;  ///< from the doorway's middle, +z toward the room that its leaf swings into
        Vec3 his;   ///< from there, out of her reach until she is through
        bool engine;
    } cases[] = {
        {"with the teddy, from the hall into the dining room", Way::diningDoor, {0, 0, -7}, {0, 0, 5}, false},
        {"with the teddy, from the gallery into bedroom 3", Way::bedroom3Door, {0, 0, -7}, {0, 0, 5}, false},
        {"with the teddy, from the pantry, whose leaf swings at her, into the kitchen",
         Way::pantryDoor,
         {0, 0, 3},
         {-7.2f, 0, -2.2f},
         false},
        {"in the car with the engine running, from the store into the garage", Way::garageDoor, {0, 0, -6}, {}, true},
        {"with the teddy, aslant from the hall into the dining room",
         Way::diningDoor,
         {5, 0, -1.2f},
         {-3, 0, 2},
         false},
        {"with the teddy, aslant from the gallery into bedroom 1",
         Way::bedroom1Door,
         {4, 0, -1.5f},
         {-4.5f, 0, 2.5f},
         false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        Game game({{keys::difficulty, int(Difficulty::normal)}});
        EnemyAIVorma& brain = *game.parts().vorma.brain;
        const auto& capture = game.parts().player.body->get<daycycle::playerCaught>();
        SceneObject& leaf = *game.parts().house.doors.at(row.way);
        const house::Motion& motion =
            row.way == Way::pantryDoor ? house::motions::smallDoor : house::motions::innerDoor;
        ASSERT_EQ(leaf.tag(), motion.closedTag);
        const Pose doorway = opening(row.way).pose();

        if (row.engine) {
            auto& car = game.parts().gameController->get<house::checkTheCar>();
            car.batteryOK = car.topplockOK = car.sparkplugOK = car.fuelOK = true;
            car.topplocksskruvar = house::checkTheCar::headScrews;
            game.give(player::Item::carKey);
            brain.setEnabled(false);
            game.standAt((game.parts().car.car->pose() * Pose{{-3.5f, 0, 3}}).position);
            driving::Mechanic mechanic{game.pilot, game.parts().car};
            ASSERT_TRUE(mechanic.getIn() && mechanic.startEngine());
            brain.setEnabled(true);
        } else {
            game.standAt(doorway.apply(row.his));
            game.give(player::Item::teddy);
        }
        game.putVormaAt(doorway.apply(row.hers));
        // Dragged out of the car, he is shown again.
        const auto takenHim = [&] {
            return capture.vormaTakePlayer || (row.engine && game.parts().player.body->isActive());
        };

        const bool fromBehindIt = row.hers.z < 0;
        const auto clearance = [&](Vec3 her) { return clearanceOfShutLeaf(row.way, fromBehindIt, her); };
        const auto& herClips = brain.animationHolder->get<ClipAnimation>();
        std::optional<Vec3> stoodAt;  // when its open clip set off
        float leastClearance = 100, eyesClearance = 100;
        bool seenThrough = false, takenThrough = false, movedOrWalked = false;
        const bool opened = game.runUntil(
            [&] {
                leastClearance = std::min(leastClearance, clearance(brain.self().position()));
                if (!stoodAt) {
                    eyesClearance = std::min(eyesClearance, clearance(brain.vormaEye->position()));
                    takenThrough |= takenHim();
                    seenThrough |= brain.seePlayer && !row.engine;
                    if (leaf.get<ClipAnimation>().isPlaying(motion.openClip)) stoodAt = brain.self().position();
                }
                if (stoodAt) {
                    movedOrWalked |= !isNear(brain.self().position(), *stoodAt, 0.01f) || !herClips.isPlaying("idle");
                }
                return leaf.tag() == motion.openTag;
            },
            8_s);
        EXPECT_FALSE(takenThrough) << "she took him across the shut door";
        EXPECT_FALSE(seenThrough) << "she saw him through the shut door";
        EXPECT_GE(leastClearance, bodyRadius) << "her body went into the leaf";
        EXPECT_GT(eyesClearance, 0) << "her eye was past the leaf";
        if (!opened || !stoodAt) {
            ADD_FAILURE() << "she did not open it";
            continue;
        }
        EXPECT_LT(clearance(*stoodAt), 1) << "she was held short of it";
        EXPECT_FALSE(movedOrWalked) << "she stands at it showing \"idle\" until it has swung open";
        EXPECT_TRUE(game.runUntil(takenHim, 8_s)) << "then she goes through and takes him";
    }
}

/// He opens that door by touch and waits beyond its open leaf, where she cannot reach him from the doorway; she comes
/// at him from the far side, in her rage at his teddy or else to a noise that he makes, and he shuts it by touch as
/// soon as her middle is `shutAt` from where the leaf will lie.
void shutItInHerFace(Haunting& house, Way way, bool teddy, float shutAt) {
    SceneObject& leaf = *house.parts().house.doors.at(way);
    const house::Motion& motion = house::motions::innerDoor;
    const Pose doorway = opening(way).pose();
    const auto leafMiddle = [&] { return leaf.pose().apply(leaf.get<BoxCollider>().centre()); };

    house.standAt(doorway.apply({0, 0, 3}));
    ASSERT_TRUE(house.pilot.use(leafMiddle()));
    ASSERT_TRUE(house.runUntil([&] { return leaf.tag() == motion.openTag; }, 3_s));
    house.standAt(leafMiddle() + doorway.rotation * Vec3(0, 0, 3.3f));
    ASSERT_TRUE(house.pilot.lookAt(leafMiddle()));
    if (teddy) {
        house.give(player::Item::teddy);
    } else {
        house.makeNoise(house.pilot.feet());
    }
    house.putVormaAt(doorway.apply({0, 0, -9}));
    ASSERT_TRUE(house.runUntil([&] { return clearanceOfShutLeaf(way, true, house.herPlace()) < shutAt; }, 6_s));
    ASSERT_TRUE(house.pilot.press("UseButton"));
    ASSERT_TRUE(leaf.get<ClipAnimation>().isPlaying(motion.closeClip));
}

/// A door that he shuts as she comes at it swings across her way from the side, and comes to her ray late. It stands
/// between them as a shut door does: she stands short of it while it swings, and then it is a closed door to her,
/// which she opens after standing at it for two seconds.
TEST(AtADoor, OneThatHeShutsInHerFaceStandsBetweenThemUntilSheHasOpenedItAgain) {
    const struct {
        std::string_view what;
        Way way;
        bool teddy;  ///< else she runs to a noise that he made
    } cases[] = {
        {"in her rage, from the hall into the dining room", Way::diningDoor, true},
        {"in her rage, from the gallery into bedroom 3", Way::bedroom3Door, true},
        {"running to a noise, from the hall into the dining room", Way::diningDoor, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        Haunting house(Difficulty::normal);
        EnemyAIVorma& brain = house.brain();
        const auto& capture = house.parts().player.body->get<daycycle::playerCaught>();
        SceneObject& leaf = *house.parts().house.doors.at(row.way);
        const house::Motion& motion = house::motions::innerDoor;
        ASSERT_NO_FATAL_FAILURE(shutItInHerFace(house, row.way, row.teddy, 3.1f));
        const auto clearance = [&](Vec3 her) { return clearanceOfShutLeaf(row.way, true, her); };

        float leastClearance = 100, eyesClearance = 100;
        bool taken = false;
        std::optional<double> shutAt;
        const bool opened = house.runUntil(
            [&] {
                leastClearance = std::min(leastClearance, clearance(house.herPlace()));
                eyesClearance = std::min(eyesClearance, clearance(brain.vormaEye->position()));
                taken |= capture.vormaTakePlayer;
                if (!shutAt && leaf.tag() == motion.closedTag) shutAt = house.clock().gameTime();
                return leaf.get<ClipAnimation>().isPlaying(motion.openClip);
            },
            8_s);
        EXPECT_FALSE(taken) << "she took him across the door";
        EXPECT_GE(leastClearance, bodyRadius) << "her body went into the leaf";
        EXPECT_GT(eyesClearance, 0) << "her eye was past the leaf";
        ASSERT_TRUE(opened && shutAt) << "she did not open it again";
        EXPECT_NEAR(house.clock().gameTime() - *shutAt, 2, 0.1)
            << "she opened it after standing at it shut for two seconds";
    }
}

/// However late her ray meets a leaf that he shuts as she runs at it, which hangs on the frame rate and on when he
/// shut it, the shut leaf never lies in her body nor behind her eye: she stands clear of it until she opens it, or she
/// was through the doorway before it shut.
TEST(AtADoor, OneThatHeShutsAsSheRunsAtItNeverShutsOnHer) {
    const struct {
        float framesPerSecond;
        float shutAt;  ///< her middle from the face where it will lie
        bool teddy;    ///< else she runs to a noise that he made
    } cases[] = {{60, 3.1f, true}, {60, 2.9f, true}, {30, 3.1f, true},  {30, 2.8f, true},  {20, 3.1f, true},
                 {20, 2.6f, true}, {14, 3.1f, true}, {30, 2.8f, false}, {20, 3.1f, false}, {20, 2.6f, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(fmt::format("{} frames a second, shut {} out, {}", row.framesPerSecond, row.shutAt,
                                 row.teddy ? "in her rage" : "running to a noise"));
        Haunting house(Difficulty::normal);
        house.frameLength = 1 / row.framesPerSecond;
        EnemyAIVorma& brain = house.brain();
        SceneObject& leaf = *house.parts().house.doors.at(Way::diningDoor);
        const house::Motion& motion = house::motions::innerDoor;
        ASSERT_NO_FATAL_FAILURE(shutItInHerFace(house, Way::diningDoor, row.teddy, row.shutAt));
        const auto clearance = [&](Vec3 point) { return clearanceOfShutLeaf(Way::diningDoor, true, point); };

        float bodyIn = 0, eyePast = 0;
        bool seenThrough = false;
        const bool shut = house.runUntil([&] { return leaf.tag() == motion.closedTag; }, 3_s);
        ASSERT_TRUE(shut);
        (void)house.runUntil(
            [&] {
                const float her = clearance(house.herPlace());
                const bool onHerSide = her > -art::doorThickness / 2;
                if (onHerSide) {
                    bodyIn = std::max(bodyIn, bodyRadius - her);
                    eyePast = std::max(eyePast, -clearance(brain.vormaEye->position()));
                    seenThrough |= brain.seePlayer;
                } else {
                    bodyIn = std::max(bodyIn, her + art::doorThickness + bodyRadius);
                }
                return leaf.tag() != motion.closedTag;
            },
            4_s);
        EXPECT_LE(bodyIn, 0) << "it shut on her body";
        EXPECT_LE(eyePast, 0) << "it shut behind her eye";
        EXPECT_FALSE(seenThrough) << "she saw him through it";
    }
}
