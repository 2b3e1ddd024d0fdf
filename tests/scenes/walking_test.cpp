/*
 * Drives the player through the whole house with the pilot and checks that he gets where he
 * should, on foot, by window, by crawl space and by falling. The fixture hooks into the pilot's
 * frames and notes jumps and steps outside the house in one set, which is judged only in its
 * destructor, so a test can fail there though its own expectations held. A visit walks to the
 * middle of a room and then asks isIn, which checks both the room and the volumes of the ambience
 * beds.
 */
#include <fmt/format.h>

#include <set>

#include "art/sounds/body.h"
#include "daycycle/morning.h"
#include "daycycle/sound/ambience.h"
#include "platform/animation/animation.h"
#include "platform/navigation/navigation.h"
#include "player/body/controller.h"
#include "playing/game.h"

namespace scenes {
namespace {

using enum RoomId;

/// Watches every frame of a walk through the real house.
class Walk : public testing::Test {
protected:
    // The closure keeps the last position of the feet as its own state, hence mutable. It starts
    // from where he stands now, so the first frame too is measured against a real place.
    Walk() {
        pilot.afterFrame = [this, last = pilot.feet()]() mutable {
            const Vec3 feet = pilot.feet();
            // Only a move while he is out and about is a jump: the day's end puts him to bed unseen.
            const bool isThere = game.parts().player.body->isActive();
            // A jump needs the body on both in this frame and in the one before, so neither the
            // frame that switches it off nor the one that brings it back counts.
            const bool wasThere = std::exchange(bodyWasOn_, isThere);
            if (wasThere && isThere && glm::distance(last, feet) > 1) trouble_.insert("jumped to " + where());
            last = feet;
            const auto room = game.room();
            // On a threshold he may be in no room at all. That is allowed while a point 0.7 above
            // his feet lies in some opening's box, widened by 0.1.
            const auto holdsHim = [&](const Opening& way) {
                return way.box.grown(0.1f).contains(feet + axis::up * 0.7f);
            };
            if (!room && std::ranges::none_of(openings(), holdsHim)) trouble_.insert("left the house at " + where());
        };
    }
    ~Walk() override {
        EXPECT_EQ(trouble_, std::set<std::string>());
        EXPECT_TRUE(game.animation().missingClips().empty());
    }

    std::string where() const {
        return fmt::format("({:.1f}, {:.1f}, {:.1f})", pilot.feet().x, pilot.feet().y, pilot.feet().z);
    }

    /// The free spot of floor that is nearest to the middle of the room's first area.
    Vec3 middleOf(RoomId id) {
        const RoomPlan& plan = planOf(id);
        // The slab reaches 0.3 above and below the floor, so its centre is at floor height and a
        // spot found on another level is refused below.
        const Bounds floor = plan.areas.front().between(plan.floor() - 0.3f, plan.floor() + 0.3f);
        // Searches in rings, at radius 0, 0.5 and so on up to 5.5, with eight directions in each,
        // and takes the first spot that passes.
        for (float radius = 0; radius < 6; radius += 0.5f) {
            for (float yaw = 0; yaw < 360; yaw += 45) {
                const auto spot =
                    game.navigation().sample(floor.centre() + aroundAxis(axis::up, yaw) * axis::forward * radius, 0.4f);
                // The sample may lie up to 0.4 from the point asked for, so it can fall outside
                // the area. The path starts at his feet, so the answer depends on where he stands
                // when this is called.
                if (spot && floor.contains(*spot) && game.navigation().findPath(pilot.feet(), *spot).complete)
                    return *spot;
            }
        }
        // With no spot found the bare centre is handed on, and it is the walk there that shows
        // whether it can be reached.
        return floor.centre();
    }

    // Lets half a second pass before it looks, so each call also moves the game on.
    testing::AssertionResult isIn(RoomId id) {
        pilot.wait(0.5_s);
        if (game.room() != id)
            return testing::AssertionFailure() << "at " << where() << ", not in the " << planOf(id).name;
        const SoundscapeParts& sound = game.parts().sound;
        for (const auto& bed : sound.beds) {
            const float volume = bed->get<AudioPlayer>().volume();
            // The comparison is exact: the room's own bed must be at 0.1 and the others at 0, so a
            // bed caught anywhere between fails.
            if (volume == (bed == sound.bed(ambienceOf(id)) ? 0.1f : 0)) continue;
            return testing::AssertionFailure() << bed->name() << " is at " << volume << " in the " << planOf(id).name;
        }
        return testing::AssertionSuccess();
    }

    // Each leg starts where the last one ended, so the order of the rooms matters, and the first
    // failure ends the tour.
    testing::AssertionResult visit(std::initializer_list<RoomId> rooms) {
        for (const RoomId id : rooms) {
            if (!pilot.walkTo(middleOf(id))) {
                return testing::AssertionFailure()
                       << "stuck at " << where() << " on the way to the " << planOf(id).name;
            }
            if (auto arrived = isIn(id); !arrived) return arrived;
        }
        return testing::AssertionSuccess();
    }

    bool crouchButtonShows() const { return game.parts().hud.crouchButton->isActive(); }

    Game game{{{common::keys::difficulty, int(common::Difficulty::practice)}}};
    // Refers to a member of game, which therefore has to be declared first.
    driving::Pilot& pilot = game.pilot;

private:
    bool bodyWasOn_ = true;
    std::set<std::string> trouble_;
};

TEST_F(Walk, ReachesEveryUnlockedRoomUpstairs) {
    EXPECT_TRUE(visit({boxRoom, corridor, bedroom2, bedroom1, gallery, bedroom3, landing, lumberLoft, gallery,
                       upperStairs, atticStairs, bathroom}));
}

TEST_F(Walk, ReachesEveryUnlockedRoomOfTheGroundFloor) {
    EXPECT_TRUE(visit({hall, parlour, kitchen, pantry, diningRoom, backPassage, groundStairs, study, hall}));
}

TEST_F(Walk, ReachesEveryUnlockedRoomOfTheCellar) {
    EXPECT_TRUE(
        visit({cellarStairs, workshop, sauna, garage, store, drainTunnel, crowRoom, oldHall, oldParlour, store}));
}

TEST_F(Walk, ClimbsOutToTheYardAndBackIn) {
    const SceneObject& body = *game.parts().player.body;
    ASSERT_TRUE(game.climbWindowFrom(backPassage)) << where();
    // The tolerance is the default 0.001, so the climb must leave him facing squarely away from
    // the window's wall, and the opposite way after the climb back.
    EXPECT_TRUE(isNear(body.forward(), axis::back));
    EXPECT_TRUE(isIn(yard));
    EXPECT_TRUE(crouchButtonShows());
    ASSERT_TRUE(visit({outhouse, yard}));

    ASSERT_TRUE(game.climbWindowFrom(yard)) << where();
    EXPECT_TRUE(isNear(body.forward(), axis::forward));
    EXPECT_TRUE(isIn(backPassage));
}

TEST_F(Walk, CrawlsThroughEveryCrawlSpaceAndCannotStandUpInside) {
    constexpr struct {
        RoomId from;
        Way in;
        RoomId inside;
        Way out;
        RoomId to;
    } crawls[] = {
        {boxRoom, Way::ductFromBoxRoom, duct, Way::ductFromBathroom, bathroom},
        {upperStairs, Way::crawlFromStairs, crawlSpace, Way::crawlFromBedroom3, bedroom3},
        {store, Way::coalHole, coalCrawl, Way::oldCoalHole, oldHall},
    };
    // Each row goes in by one end and out by the other. In between, the crouch button must be
    // hidden, and after the way out he must be standing again.
    for (const auto& [from, in, inside, out, to] : crawls) {
        ASSERT_TRUE(game.crawlThrough(in, from)) << where();
        EXPECT_TRUE(isIn(inside));
        EXPECT_FALSE(crouchButtonShows());
        ASSERT_TRUE(game.crawlThrough(out, inside)) << where();
        EXPECT_FALSE(pilot.isCrouching());
        EXPECT_TRUE(visit({to}));
    }
    // This hole joins two ordinary rooms with no crawl space between them, so it does not fit the
    // table.
    ASSERT_TRUE(game.crawlThrough(Way::pantryCrawlHole, parlour)) << where();
    EXPECT_TRUE(isIn(pantry));
}

TEST_F(Walk, TurningBackOnAThresholdLeavesTheRightBedPlaying) {
    const Pose mouth = opening(Way::tunnelMouth).pose();
    // Negative z is the store's side of the mouth and positive z the tunnel's.
    ASSERT_TRUE(pilot.walkTo(mouth.apply({0, 0, -2.2f}))) << where();
    // He turns back at four depths, from 0.3, barely over the threshold, to 2.2, as far in as he
    // started out. After each, the store's bed alone may sound.
    for (const float depth : {0.3f, 0.9f, 1.4f, 2.2f}) {
        ASSERT_TRUE(pilot.stepTo(mouth.apply({0, 0, depth})));
        ASSERT_TRUE(pilot.stepTo(mouth.apply({0, 0, -2.2f})));
        EXPECT_TRUE(isIn(store)) << depth;
    }
    pilot.wait(1_s);
    ASSERT_TRUE(pilot.stepTo(mouth.apply({0, 0, 2})));
    EXPECT_EQ(timesSounding(game, art::sounds::waterSplash()), 1);
}

TEST_F(Walk, DroppingThroughTheLoftLandsWithAThudInTheBedroom) {
    const Bounds& hole = opening(Way::loftHole).box;
    const Vec3 middle{hole.centre().x, hole.max.y, hole.centre().z};
    ASSERT_TRUE(pilot.walkTo(middle + axis::back * 3.5f)) << where();
    // The result is dropped, since he may fall before he arrives. The thud and the room he lands
    // in decide the test.
    pilot.stepTo(middle);
    EXPECT_TRUE(pilot.waitUntil([&] { return timesSounding(game, art::sounds::hardLanding()) == 1; }, 5_s));
    EXPECT_TRUE(isIn(bedroom1));
}

TEST_F(Walk, TheBrokenGableIsFatalButItsLipIsNot) {
    const auto& controller = game.parts().player.body->get<player::FPSControllerNEW>();
    const Pose gable = opening(Way::brokenGable).pose();
    ASSERT_TRUE(pilot.walkTo(gable.apply({0, 0, -1}))) << where();
    // Along the gable's z, -1 is indoors, 0.5 is on the lip, where no fall may begin, and 2 is
    // past the edge.
    ASSERT_TRUE(pilot.stepTo(gable.apply({0, 0, 0.5f})));
    EXPECT_FALSE(controller.fallTimerStarted);

    pilot.stepTo(gable.apply({0, 0, 2}));
    EXPECT_TRUE(pilot.waitUntil([&] { return controller.forwardSpeed == 0; }, 2_s));

    // The fall costs that day and no more, and he wakes able to do everything.
    const auto& days = game.parts().gameController->get<daycycle::startNewDay>();
    ASSERT_TRUE(pilot.waitUntil([&] { return days.daysCounter == 2 && game.parts().hud.crosshair->isOn(); }, 45_s));
    // Nine more seconds with the count still at 2 show that one fall does not cost a second day.
    pilot.wait(9_s);
    EXPECT_EQ(days.daysCounter, 2);
    EXPECT_TRUE(pilot.setCrouching(true) && pilot.isCrouching());
    EXPECT_TRUE(pilot.setCrouching(false));
    EXPECT_TRUE(pilot.walkTo(opening(Way::boxRoomDoor).faceIn(RoomId::corridor).apply({0, 0, 1.5f}))) << where();
}

TEST(GameScene, HasNoUnsetReference) {
    EXPECT_EQ(Game().scene().unsetReferences(), std::vector<std::string>());
}

// Stands outside the Walk fixture, whose frame hook would note the sudden moves as trouble.
TEST(CatchFloor, PutsAPlayerWhoFellOutOfTheWorldBackInTheBoxRoom) {
    Game game;
    game.parts().player.body->setPosition({-30, -5, -30});
    game.run(1.5_s);
    EXPECT_EQ(game.room(), boxRoom);
}

}  // namespace
}  // namespace scenes
