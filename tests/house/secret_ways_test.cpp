/*
 * Plays the hidden ways of the house in a full game: a wall behind a hidden button, a niche behind
 * a bookcase, a drop into the garage and a wall that a book opens. What he can do is tried through
 * the pilot and the bot, and what she could do is read from whether navigation finds a complete
 * path. Tests therefore often ask for the same path or the same item twice, before and after the
 * mechanism has moved. The book wall has its own fixture, which sets another difficulty and starts
 * him elsewhere.
 */
#include "antagonist/vorma.h"
#include "art/sounds/mechanisms.h"
#include "daycycle/morning.h"
#include "driving/bot.h"
#include "platform/navigation/navigation.h"
#include "player/items/inventory.h"
#include "player/items/item_table.h"
#include "player/items/pick_up.h"
#include "playing/game.h"
#include "scenes/items/items.h"

using antagonist::EnemyAIVorma;
using namespace common;
using namespace scenes;

namespace {

/// The real house, with him in the study, where the hidden button and the painting are.
class SecretWays : public testing::Test {
protected:
    // The default argument lets TEST_F build the fixture without arguments, while a derived
    // fixture can still pass another difficulty.
    explicit SecretWays(Difficulty difficulty = Difficulty::practice) : game({{keys::difficulty, int(difficulty)}}) {}

    SceneObject& named(std::string_view name) { return game.scene().named(name); }
    const ClipAnimation& clips(std::string_view name) { return named(name).get<ClipAnimation>(); }
    const Room& room(RoomId id) const { return game.parts().house.building.room(id); }
    bool holdsBook() { return game.parts().gameController->get<player::InventoryController>().havebook; }
    // A path that ends short of the goal counts as not reaching it.
    bool reaches(Vec3 from, Vec3 to) { return game.navigation().findPath(from, to).complete; }

    // Must stay declared before the ground reference and the bot, since members are initialised in
    // this order and both are built from the game.
    Game game;
    const GroundParts& ground = game.parts().house.ground;
    driving::Bot bot{game.pilot, game.parts()};
};

TEST_F(SecretWays, TheHiddenButtonLetsTheWallGoAndTheGapSwingsItWideOnce) {
    const Opening& way = opening(Way::secretDoor);
    // This spot is used twice: before the button is pressed it must do nothing, afterwards it must
    // swing the wall wide.
    const Vec3 beforeGap = way.faceIn(RoomId::study).apply({0, 0, 0.6f});
    const Vec3 study = room(RoomId::study).toWorld({6, 0, 10}),
               passage = room(RoomId::secretPassage).toWorld({5, 0, 6});
    EXPECT_FALSE(reaches(study, passage)) << "her way leads through the shut wall";

    // Walking up to it before the button has been found does nothing.
    game.standAt(way.faceIn(RoomId::study).apply({0, 0, 3}));
    ASSERT_TRUE(game.pilot.stepTo(beforeGap));
    game.run(0.5_s);
    EXPECT_FALSE(clips("SecretDoor").isPlaying());

    game.standAt(ground.secretButton.apply({0, 0, 2.2f}));
    ASSERT_TRUE(game.pilot.use(named("SecretDoorButton").position()));
    EXPECT_TRUE(clips("SecretDoor").isPlaying("SecretDoorOpenLittle"));
    EXPECT_EQ(timesSounding(game, art::sounds::hiddenButton()), 1);
    EXPECT_EQ(named("SecretDoorButton").tag(), untagged);
    game.run(1_s);
    EXPECT_FALSE(reaches(study, passage)) << "ajar, it still stands in her way";

    ASSERT_TRUE(game.pilot.stepTo(beforeGap));
    EXPECT_TRUE(clips("SecretDoor").isPlaying("SecretDoorOpen"));
    EXPECT_EQ(timesSounding(game, art::sounds::secretDoorSlide()), 1);
    // By the end of the swing the trigger object itself has left the scene, so the walk through
    // the gap below cannot set it off again.
    game.run(3_s);
    EXPECT_FALSE(game.scene().findByName("SecretDoorTrigger"));

    // Open for good: he walks in, and she could follow.
    ASSERT_TRUE(game.pilot.walkTo(passage));
    EXPECT_EQ(game.room(), RoomId::secretPassage);
    EXPECT_TRUE(reaches(study, passage));
    EXPECT_EQ(timesSounding(game, art::sounds::secretDoorSlide()), 0) << "it swung a second time";
}

TEST_F(SecretWays, ThePaintingRollsTheBookcaseAsideAndOnlyThenCanTheNicheBeReached) {
    // Switches off the other books, so that the bot can only succeed with the one laid in the
    // niche.
    for (const auto& elsewhere : game.scene().findAllByTag(player::kindOf(Item::book).tag)) elsewhere->setActive(false);
    layItem(game.scene(), Item::book, ground.spots.bookshelfNiche);
    game.standAt(ground.bookshelf.apply({0, 0, 3}));
    // The same call must succeed at the end of the test, with nothing changed between but the
    // lever and the bookcase it moves.
    EXPECT_FALSE(bot.fetch(Item::book));
    EXPECT_FALSE(holdsBook());

    ASSERT_TRUE(bot.touch(named("PaintingLever"), driving::useButton));
    EXPECT_TRUE(clips("PaintingLever").isPlaying("Tavelspak"));
    EXPECT_TRUE(clips("Bookshelf").isPlaying("BookShelfMove"));
    EXPECT_TRUE(named("Bookshelf").get<AudioPlayer>().isPlaying()) << "its own source grinds";
    EXPECT_EQ(named("PaintingLever").tag(), untagged);
    // The clip has only just started when it is checked above; the bookcase needs this time to
    // roll clear of the niche.
    game.run(3.2_s);
    EXPECT_TRUE(bot.fetch(Item::book));
}

TEST_F(SecretWays, ThePassageEndsInADropIntoTheGarageThatHeSurvivesAndCannotClimbBack) {
    const Bounds& hole = opening(Way::secretDrop).box;
    // The middle of the hole at the height of its upper edge. He starts three units from it along
    // x, still on the floor of the passage.
    const Vec3 lip{hole.centre().x, hole.max.y, hole.centre().z};
    game.standAt(lip + Vec3(3, 0, 0));
    EXPECT_EQ(game.room(), RoomId::secretPassage);
    // The result is not checked, because he is meant to fall rather than arrive; reaching the
    // garage is the proof.
    game.pilot.stepTo(lip);
    ASSERT_TRUE(game.runUntil([&] { return game.room() == RoomId::garage; }, 3_s));
    const auto& days = game.parts().gameController->get<daycycle::startNewDay>();
    // Read on landing and compared four seconds later, so that a day lost to the fall has time to
    // show.
    const int day = days.daysCounter;
    game.run(4_s);
    EXPECT_EQ(days.daysCounter, day) << "the fall cost him the day";
    EXPECT_TRUE(game.parts().hud.crosshair->isOn()) << "he has not got up";
    EXPECT_FALSE(reaches(game.pilot.feet(), lip + Vec3(3, 0, 0)));
}

/// On normal, where she walks the house and can be put down.
class BookWall : public SecretWays {
protected:
    // The base is complete before this body runs, so the game can already be used to place him.
    BookWall() : SecretWays(Difficulty::normal) {
        const Opening& way = opening(Way::bookWall);
        game.standAt(way.faceIn(RoomId::bedroom2).apply({-0.3f, 0, 2.2f}));
    }

    /// Sends her to the far waypoint in that state, and puts the book in its gap.
    void shelveBookWhile(bool EnemyAIVorma::*state) {
        // She starts far from home, so the two outcomes can be told apart: sent home, or left at
        // the waypoint. A null state leaves her flags as they are.
        game.putVormaAt(game.parts().house.waypoints.back()->position());
        if (state) her.*state = true;
        game.give(Item::book);
        ASSERT_TRUE(game.pilot.lookAt(named("BookGap").position()));
        ASSERT_TRUE(game.pilot.press("PickUpButton"));
    }

    Vec3 herPlace() const { return game.parts().vorma.root->position(); }
    Vec3 home() const { return game.parts().player.body->get<player::PickUp>().VormaStartPos->position(); }

    EnemyAIVorma& her = *game.parts().vorma.brain;
};

TEST_F(BookWall, TheBookOpensTheWallIntoTheNurseryAndSendsHerHome) {
    const Vec3 nursery = room(RoomId::nursery).toWorld({5, 0, 5}), bedroom = room(RoomId::bedroom2).toWorld({6, 0, 6});
    EXPECT_FALSE(reaches(bedroom, nursery));
    shelveBookWhile(nullptr);
    // Checked without running the game on after the press, so she has to be moved as the book goes
    // in, not when the wall has finished.
    EXPECT_TRUE(isNear(herPlace(), home(), 1.5f));
    EXPECT_TRUE(clips("BookWall").isPlaying("fakeWallMove"));
    EXPECT_TRUE(named("BookInPlace").isActive());
    EXPECT_FALSE(holdsBook());
    EXPECT_EQ(named("BookGap").tag(), untagged);
    // The path is only asked for once the wall has had time to move out of the way.
    game.run(4.5_s);
    EXPECT_TRUE(reaches(bedroom, nursery));
    ASSERT_TRUE(game.pilot.walkTo(nursery));
    EXPECT_EQ(game.room(), RoomId::nursery);
}

TEST_F(BookWall, LeavesHerWhereSheLiesKnockedOutBlindedFrozenOrDeadInTheSauna) {
    const struct {
        std::string_view name;
        bool EnemyAIVorma::*state;
    } states[] = {{"knocked out", &EnemyAIVorma::hitByArrow},
                  {"blinded", &EnemyAIVorma::hitByPepper},
                  {"frozen", &EnemyAIVorma::freeze},
                  {"dead in the sauna", &EnemyAIVorma::bastuKilled}};
    const Vec3 far = game.parts().house.waypoints.back()->position();
    for (const auto& [name, state] : states) {
        SCOPED_TRACE(name);
        shelveBookWhile(state);
        // Multiplying by (1, 0, 1) drops the height, so only her place on the floor plan is
        // compared.
        EXPECT_TRUE(isNear(herPlace() * Vec3(1, 0, 1), far * Vec3(1, 0, 1), 1.5f));
        EXPECT_TRUE(her.self().isActive()) << "switched off, she would never come back";
        // The helper only sets flags, so each one is cleared here; otherwise the next row would
        // test two states at once.
        her.*state = false;
        // The gap as it was, for the next.
        named("BookWall").get<ClipAnimation>().stop();
        // Puts the wall back in the clip's first pose, since stopping the clip is not relied on to
        // do that.
        named("BookWall").get<ClipAnimation>().sample("fakeWallMove", 0);
        // Placing the book takes this tag away, and the next row needs it to place the book again.
        named("BookGap").setTag("bookplace");
    }
}

}  // namespace
