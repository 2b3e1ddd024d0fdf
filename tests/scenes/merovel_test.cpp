/*
 * Plays the story of Merovel from the teddy in the cradle to her rest at the exit door, then her
 * patrol and hunt in the old wing, and the cradle's dealings with Vorma. Nursery opens the book
 * wall and leaves him with the teddy in hand; OldWing skips the story and sets her down directly.
 * Laying the teddy starts a fade, the end of the fade turns the story's zones on, and walking
 * through these brings her in, arms the next zone or removes her. Most tests therefore assert each
 * stage before going on, since a later one means nothing without it.
 */
#include <set>

#include "antagonist/merovel/merovel.h"
#include "antagonist/merovel/story.h"
#include "antagonist/vorma.h"
#include "daycycle/morning.h"
#include "driving/ways.h"
#include "platform/animation/animation.h"
#include "player/items/item_table.h"
#include "playing/game.h"
#include "scenes/hiding/parts.h"

using namespace antagonist;
using namespace common;
using namespace scenes;
using player::Item;

namespace {

/// The real house on normal, with the book wall open and him in the nursery with the teddy in his hand.
class Nursery {
public:
    // Plays the opening of the wall instead of setting it: he stands before the gap, puts the book
    // in and waits for the way to clear.
    Nursery() {
        const Opening& way = opening(Way::bookWall);
        game.standAt(way.faceIn(RoomId::bedroom2).apply({-0.3f, 0, 2.2f}));
        game.give(Item::book);
        EXPECT_TRUE(game.pilot.lookAt(game.scene().named("BookGap").position()));
        EXPECT_TRUE(game.pilot.press("PickUpButton"));
        game.run(4.5_s);
        // Any teddy already laid out is removed, so the one given next is the only one that a
        // search can find.
        for (const auto& laid : game.scene().findAllByTag(player::kindOf(Item::teddy).tag)) laid->destroy();
        game.give(Item::teddy);
    }

    /// From the foot of the cradle, over its mattress.
    bool layTeddyInCradle() { return approachCradle() && game.pilot.press("DropButton"); }
    bool approachCradle() {
        const Pose& cradle = game.parts().house.upper.cradle;
        return game.pilot.walkTo(cradle.apply({0, 0, 1.9f})) &&
               game.pilot.lookAt(game.parts().house.upper.inCradle.position);
    }

    SceneObject& merovel() const { return *game.parts().merovel.root; }
    AIfollow& her() const { return *game.parts().merovel.brain; }
    const MerovelStory& story() const { return game.parts().merovelStory; }
    EnemyAIVorma& vorma() const { return *game.parts().vorma.brain; }
    teddyInVagga& cradle() const { return game.parts().merovelStory.cradle->get<teddyInVagga>(); }
    daycycle::startNewDay& days() const { return game.parts().gameController->get<daycycle::startNewDay>(); }

    // Built before the constructor's body runs, which already plays in it.
    Game game{{{keys::difficulty, int(Difficulty::normal)}}};
};

TEST(Merovel, TheTeddyFadesInTheCradleAndBringsHerApparitionThenHerAndSheChasesHimHarmlessly) {
    Nursery nursery;
    Game& game = nursery.game;
    // These ask the nursery anew on each call, so no check works on something fetched before the
    // story moved on.
    const auto story = [&]() -> const MerovelStory& { return nursery.story(); };
    const auto days = [&]() -> daycycle::startNewDay& { return nursery.days(); };
    const auto her = [&]() -> AIfollow& { return nursery.her(); };
    const auto merovel = [&]() -> SceneObject& { return nursery.merovel(); };
    const auto layTeddyInCradle = [&] { return nursery.layTeddyInCradle(); };
    // Out of the way, so that only the cradle and Merovel are tried: a Vorma who hunts him holds the cradle back.
    game.parts().vorma.root->setActive(false);
    ASSERT_TRUE(layTeddyInCradle());
    game.run(0.5_s);
    SceneObject* teddy = game.scene().findByName("Teddy(Clone)");
    ASSERT_TRUE(teddy) << "it did not fall into the cradle";
    // The cradle takes the tag off a teddy it accepts, while one it refuses keeps it.
    EXPECT_EQ(teddy->tag(), untagged);
    EXPECT_TRUE(days().merovelAppeard);
    EXPECT_FALSE(story().story->isOn()) << "before the teddy is gone";
    // The story zone waits for the whole fade, so it comes on only after the teddy is gone.
    ASSERT_TRUE(game.runUntil([&] { return story().story->isOn(); }, 4_s));
    EXPECT_FALSE(game.scene().findByName("Teddy(Clone)"));
    EXPECT_EQ(game.settings().get(keys::teddyInCradle), 1);
    EXPECT_TRUE(story().apparition->isOn());
    EXPECT_FALSE(merovel().isOn()) << "she walks in only when he comes past the book wall";
    game.run(22_s);
    EXPECT_FALSE(story().apparition) << "the apparition lasts 21 s";

    // Kept to show later that her blows do not cost him a day, as the count must be the same
    // afterwards.
    const int day = days().daysCounter;
    ASSERT_TRUE(game.pilot.walkTo(game.parts().house.building.room(RoomId::bedroom2).toWorld({6, 0, 3})));
    EXPECT_FALSE(merovel().isOn()) << "she comes only as he leaves the room";

    float batsClosest = 1e9f;
    const auto watching = game.pilot.afterFrame;
    // Assigning replaces the pilot's hook, so the earlier one is kept and called first. The
    // distance is taken on each frame while the bats are on, because their closest moment may last
    // only a few.
    game.pilot.afterFrame = [&] {
        if (watching) watching();
        if (!story().bats->isOn()) return;
        for (const SceneObject* bat : story().bats->children()) {
            batsClosest = std::min(batsClosest, glm::distance(bat->position(), game.pilot.eye()));
        }
    };
    ASSERT_TRUE(game.pilot.walkTo(opening(Way::bedroom2Door).faceIn(RoomId::corridor).apply({0, 0, 1.5f})));
    EXPECT_TRUE(merovel().isOn());
    EXPECT_TRUE(her().seePlayer && her().FollowPlayer);
    EXPECT_TRUE(story().bats->isOn());
    EXPECT_FALSE(story().chase->isOn()) << "it fires once";
    // The chase zone switches itself off and arms this one, which is the next on his way.
    EXPECT_TRUE(story().oldWing->isOn());
    ASSERT_TRUE(game.pilot.waitUntil([&] { return her().attackingPlayer; }, 15)) << "she never reached him";
    EXPECT_LT(batsClosest, 1.5f) << "the bats came at his face";
    EXPECT_TRUE(game.runUntil([&] { return her().startHittingPlayer; }, 1_s));
    game.run(5_s);
    // Five seconds of striking have passed by now, in which she must not have forgotten him.
    EXPECT_TRUE(her().seePlayer) << "the memory does not run down while she strikes";
    EXPECT_EQ(days().daysCounter, day);
    EXPECT_TRUE(game.parts().player.body->isOn());
    EXPECT_TRUE(game.parts().hud.crosshair->isOn()) << "her blow must not put him down";
    // Back inside the door while she hunts him, she is not brought round to the corridor's end again.
    const Vec3 hunting = merovel().position();
    // Multiplying by (1, 0, 1) drops the zone's own height, and the height of his feet is put in
    // its place, so he stands on the floor inside the zone.
    game.standAt(story().arrival->position() * Vec3(1, 0, 1) + axis::up * game.pilot.feet().y);
    EXPECT_TRUE(isNear(merovel().position(), hunting, 1));

    // He is carried off from under her sword, as a capture by Vorma does; she loses him, stands, and walks off.
    game.standAt(game.parts().house.waypoints[0]->position());
    // Two stages with limits of their own: first she loses sight of him, then she stands for a
    // while before her speed returns to that of the patrol.
    ASSERT_TRUE(game.runUntil([&] { return !her().seePlayer; }, 11_s));
    EXPECT_TRUE(game.runUntil([&] { return merovel().get<NavAgent>().speed == AIfollow::patrolSpeed; }, 16_s));
    EXPECT_FALSE(her().FollowPlayer);
    // A clip that was asked for and not found would be listed here, so the whole scene must have
    // run with real animations.
    EXPECT_EQ(game.animation().missingClips(), std::set<std::string>());
}

TEST(Merovel, HerZonesBringHerToTheOldWingKeepHerOutOfTheBoxRoomAndLayHerToRestAtTheExitDoor) {
    Nursery nursery;
    Game& game = nursery.game;
    const MerovelStory& story = nursery.story();
    SceneObject& merovel = nursery.merovel();
    ASSERT_TRUE(nursery.layTeddyInCradle());
    ASSERT_TRUE(game.runUntil([&] { return story.story->isOn(); }, 5_s));
    // The zones are centred 1.6 above the floor, and he is to stand on it.
    const auto floorOf = [](const SceneObject& zone) { return zone.position() - axis::up * 1.6f; };
    game.standAt(floorOf(*story.arrival));
    ASSERT_TRUE(merovel.isOn());

    EXPECT_FALSE(story.oldWing->isOn()) << "only the chase arms it";
    // Switched on by hand, since this test leaves out the chase that would do it.
    story.oldWing->setActive(true);
    game.standAt(floorOf(*story.oldWing));
    EXPECT_EQ(driving::roomAt(merovel.position()), RoomId::oldHall);

    // Puts her in the middle of the box room on the upper storey, at height 6. Within 0.2 s she
    // must have been moved out to the waypoint.
    merovel.setPosition(planOf(RoomId::boxRoom).bounds().centre() * Vec3(1, 0, 1) + axis::up * 6.0f);
    game.run(0.2_s);
    EXPECT_TRUE(isNear(merovel.position(), game.parts().house.waypoints[6]->position(), 1)) << "she is let stay there";

    game.standAt(floorOf(*story.exitDoor));
    EXPECT_FALSE(merovel.isOn());
    EXPECT_FALSE(story.exitDoor) << "it is gone";
}

TEST(Merovel, ComingToHerChaseAlongTheCorridorHeFindsHerBroughtInFirst) {
    Nursery nursery;
    Game& game = nursery.game;
    ASSERT_TRUE(nursery.layTeddyInCradle());
    ASSERT_TRUE(game.runUntil([&] { return nursery.story().story->isOn(); }, 5_s));
    // With Vorma switched off, only Merovel can be the one who comes for him.
    game.parts().vorma.root->setActive(false);
    // As on the morning after he was caught in the nursery: out of the box room and along the corridor.
    game.standAt(opening(Way::boxRoomDoor).faceIn(RoomId::corridor).apply({0, 0, 1.5f}));
    ASSERT_TRUE(game.pilot.walkTo(nursery.story().chase->position() - axis::up * 1.6f));
    EXPECT_TRUE(nursery.merovel().isOn());
    EXPECT_TRUE(game.runUntil([&] { return nursery.her().attackingPlayer; }, 15_s)) << "she never came for him";
}

/// Her walking figure brought in beside him in the old wing, as the zone at the drain tunnel's head does.
class OldWing : public Game {
public:
    OldWing() {
        parts().vorma.root->setActive(false);
        standAt(opening(Way::oldArch).faceIn(RoomId::oldHall).apply({0, 0, 3}));
    }

    // She is placed before she is switched on, so she never acts from her old position. The target
    // is written after 0.1 s of activity and so replaces whatever her brain holds by then.
    void bringHer(Vec3 floor, std::string_view toward) {
        merovel.setPosition(floor);
        merovel.setActive(true);
        run(0.1_s);
        her.target = scene().named(toward);
    }

    SceneObject& merovel = *parts().merovel.root;
    AIfollow& her = *parts().merovel.brain;
};

TEST(Merovel, OnPatrolSheStaresAtAnOldDoorForThreeSecondsAndOpensIt) {
    OldWing game;
    SceneObject& door = *game.parts().house.doors.at(Way::oldLeftDoor);
    ASSERT_EQ(door.tag(), "doorLeftClosed");
    game.bringHer(opening(Way::oldLeftDoor).faceIn(RoomId::oldParlour).apply({0, 0, 4}), "Nav19");
    // Taken before she has walked up to the door, so the time measured below includes the way
    // there and can only prove a minimum.
    const float start = game.clock().gameTime();
    ASSERT_TRUE(game.runUntil([&] { return door.get<ClipAnimation>().isPlaying("InnerdoorLeftOpen"); }, 12_s));
    EXPECT_GT(game.clock().gameTime() - start, 3) << "3 s of staring at least";
    EXPECT_EQ(game.merovel.get<NavAgent>().velocity(), Vec3(0)) << "she stands before it";
    // The tag changes some time after the clip has started, so it gets a limit of its own.
    EXPECT_TRUE(game.runUntil([&] { return door.tag() == "doorLeftOpen"; }, 3_s));
    const Vec3 chamber = game.parts().house.waypoints[18]->position();
    EXPECT_TRUE(game.runUntil([&] { return glm::distance(game.merovel.position(), chamber) < 7; }, 10_s))
        << "she did not go through";
    EXPECT_FALSE(game.her.seePlayer) << "her patrol never turns into a hunt";
    EXPECT_EQ(game.animation().missingClips(), std::set<std::string>());
}

TEST(Merovel, HuntingSheOpensTheWardrobeHeHidesIn) {
    OldWing game;
    const TwoLeafWardrobe& wardrobe = game.parts().hiding.wardrobe;
    // He hides by walking into the wardrobe's zone, which sets the flag that she must clear by
    // opening it.
    ASSERT_TRUE(game.pilot.walkTo(wardrobe.zone->position()));
    EXPECT_TRUE(game.her.playerHiding);
    game.bringHer(game.parts().house.waypoints[17]->position(), "Nav18");
    // Both flags are set by hand, so that she hunts at once without having to catch sight of him.
    game.her.seePlayer = game.her.FollowPlayer = true;
    EXPECT_TRUE(game.runUntil([&] { return !game.her.playerHiding; }, 10_s)) << "she never opened it";
    EXPECT_EQ(wardrobe.leafV->tag(), untagged);
}

TEST(Merovel, StandingInADoorwaySheDoesNotStopHimPassing) {
    OldWing game;
    const Opening& doorway = opening(Way::oldWingDoorway);
    game.bringHer(doorway.pose().position, "Nav16");
    game.her.monsterIsFreezed = true;  // So that she stands there.
    game.run(0.5_s);
    // If she had been pushed out of the doorway, his walking through would prove nothing.
    ASSERT_TRUE(isNear(game.merovel.position(), doorway.pose().position, 0.5f));
    ASSERT_TRUE(game.pilot.walkTo(doorway.faceIn(RoomId::drainTunnel).apply({0, 0, 3})));
    EXPECT_EQ(game.room(), RoomId::drainTunnel);
}

TEST(Cradle, LeavesVormaWhereSheLiesKnockedOutFrozenOrDeadInTheSaunaAndSheStillComesBack) {
    const struct {
        std::string_view name;
        // The flag of her brain that is set for the case, or null where she is well and none is
        // set.
        bool EnemyAIVorma::*state;
        bool getsUp;  ///< in this house, where nothing else tells of a death in the sauna
    } states[] = {{"up and about", nullptr, true},
                  {"knocked out", &EnemyAIVorma::hitByArrow, true},
                  {"frozen", &EnemyAIVorma::freeze, true},
                  {"dead in the sauna", &EnemyAIVorma::bastuKilled, false}};
    for (const auto& [name, state, getsUp] : states) {
        SCOPED_TRACE(name);
        // A new house for each case, so that no flag, teddy or position carries over.
        Nursery nursery;
        Game& game = nursery.game;
        const SceneObject& vorma = *game.parts().vorma.root;
        // The last waypoint is far from her start, so being sent home and being left alone cannot
        // be confused.
        game.putVormaAt(game.parts().house.waypoints.back()->position());
        if (state) nursery.vorma().*state = true;
        ASSERT_TRUE(nursery.layTeddyInCradle());
        ASSERT_TRUE(game.runUntil([&] { return nursery.days().merovelAppeard; }, 2_s));
        // The old wing is far from her start in the workshop.
        const Vec3 start = game.parts().house.vormaStart.position;
        // Near her start must be true only without a state: a healthy Vorma is sent home, while
        // one who is down stays where she lies.
        EXPECT_EQ(isNear(vorma.position(), start, 1.5f), !state) << "sent home, or left";
        EXPECT_TRUE(game.runUntil([&] { return nursery.story().story->isOn(); }, 5_s)) << "the rest goes on";
        if (!state) continue;
        EXPECT_TRUE(vorma.isActive()) << "switched off, she would never come back";
        if (getsUp) {
            // The limit is long because only her return matters here, not how soon it comes.
            EXPECT_TRUE(game.runUntil([&] { return !nursery.vorma().isKnockedOut(); }, 400_s)) << "she never came back";
        }
    }
}

TEST(Cradle, WhileVormaIsCatchingHimItTakesNoTeddyAndHoldsTheFade) {
    Nursery nursery;
    Game& game = nursery.game;
    EnemyAIVorma& vorma = nursery.vorma();
    // Set before the teddy falls, so the cradle meets it while she is already catching him.
    vorma.playerGetCaught = true;
    ASSERT_TRUE(nursery.layTeddyInCradle());
    game.run(2_s);
    SceneObject* teddy = game.scene().findByName("Teddy(Clone)");
    ASSERT_TRUE(teddy);
    EXPECT_EQ(teddy->tag(), tags::teddy) << "it counted";
    vorma.playerGetCaught = false;
    game.run(4_s);
    // The end of the catch does not start the fade for a teddy already lying there. He has to pick
    // it up and lay it again, as the next steps do.
    EXPECT_FALSE(nursery.days().merovelAppeard) << "lying there, it does not count again";

    ASSERT_TRUE(game.pilot.lookAt(teddy->position()) && game.pilot.press("PickUpButton"));
    ASSERT_TRUE(nursery.layTeddyInCradle());
    game.run(1_s);
    // After one second the fade is under way and not finished, which gives a value to hold it to.
    const float alpha = nursery.cradle().rend->material().color.a;
    EXPECT_LT(alpha, 1);
    vorma.playerGetCaught = true;
    game.run(3_s);
    // Exact equality is meant: in three seconds the fade must not take even one small step.
    EXPECT_EQ(nursery.cradle().rend->material().color.a, alpha);
    vorma.playerGetCaught = false;
    EXPECT_TRUE(game.runUntil([&] { return nursery.story().story->isOn(); }, 3_s)) << "the fade goes on from there";
}

TEST(Cradle, TheTeddyFadesWholeAndOneThatIsGoneBeforeItHasFadedStopsTheFadeQuietly) {
    Nursery nursery;
    Game& game = nursery.game;
    ASSERT_TRUE(nursery.layTeddyInCradle());
    game.run(1_s);
    SceneObject* teddy = game.scene().findByName("Teddy(Clone)");
    ASSERT_TRUE(teddy && teddy->tag() == untagged);
    const float alpha = nursery.cradle().rend->material().color.a;
    EXPECT_LT(alpha, 1);
    // Each material has a colour of its own, so the alpha is compared on all of them and not just
    // on the first.
    for (const LiveMaterial& part : nursery.cradle().rend->materials()) {
        EXPECT_EQ(part.color.a, alpha) << "his eyes and bow must fade with the plush";
    }
    // Destroyed halfway, the teddy must end the fade without the story starting or the setting
    // being written.
    teddy->destroy();
    game.run(4_s);
    EXPECT_FALSE(nursery.cradle().fadeDown);
    EXPECT_FALSE(nursery.story().story->isOn());
    EXPECT_EQ(game.settings().get(keys::teddyInCradle), 0);
}

}  // namespace
