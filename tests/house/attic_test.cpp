/*
 * Plays through the attic's obstacles in the real house: the boards across the cell's doorway, the
 * hole in the loft and the fan that guards its box. The fixture puts him before the boards and
 * offers two ways to act, a pilot for single looks and presses and a bot that finds its own way to
 * things. A test first shows that the obstacle stops the bot, then removes it with the right tool
 * and lets the bot fetch the same book. The longer runs let things fall and sounds end before they
 * are counted.
 */
#include <gtest/gtest.h>

#include "art/sounds/items.h"
#include "art/sounds/mechanisms.h"
#include "driving/bot.h"
#include "house/use/open_doors.h"
#include "platform/physics/physics_body.h"
#include "player/items/inventory.h"
#include "player/items/pick_up.h"
#include "playing/game.h"
#include "scenes/house/plan/openings.h"
#include "scenes/items/items.h"

using namespace common;
using namespace scenes;
using player::Item;

namespace {

/// The real house, with the player on the landing before the cell's boarded doorway.
class Attic : public testing::Test {
protected:
    // Practice is the default because she is not about then and cannot disturb him.
    explicit Attic(Difficulty difficulty = Difficulty::practice) : game({{keys::difficulty, int(difficulty)}}) {
        game.standAt(beforePlanks());
    }

    // Both points are in the doorway's own frame: positive z is the landing, negative z the cell.
    Vec3 beforePlanks() const { return attic.nailedPlanks.apply({0.4f, 0, 2.6f}); }
    Vec3 pastPlanks() const { return attic.nailedPlanks.apply({0, 0, -2.2f}); }
    SceneObject& plank(int number) {
        return game.scene().named(std::array{"PlankaVind", "PlankaVind2", "PlankaVind3"}[std::size_t(number)]);
    }
    // A plank that has come off differs in both: physics moves it, and its tag is "plankawalk".
    bool isNailed(const SceneObject& plank) const {
        return plank.get<PhysicsBody>().isKinematic() && plank.tag() == "plankavind";
    }
    /// Looks at it from where he stands and presses with whatever is in his hand.
    [[nodiscard]] bool strike(const SceneObject& target) {
        return game.pilot.lookAt(target.get<Collider>().bounds().centre()) && game.pilot.press("PickUpButton");
    }
    /// The only book in the house, so that the bot's search for one finds this.
    Item lay(const Pose& spot) {
        // The other books are hidden before the new one is laid, or it would be hidden with them.
        for (const Ref<SceneObject>& other : game.scene().findAllByTag("book")) other->setActive(false);
        layItem(game.scene(), Item::book, spot);
        game.frame();
        return Item::book;
    }

    // Declared first, because the two members below are built from it.
    Game game;
    const AtticParts& attic = game.parts().house.attic;
    driving::Bot bot{game.pilot, game.parts()};
};

TEST_F(Attic, ThePlanksKeepHimFromTheWardersTableUntilTheHammerHasPriedOffEach) {
    const Item book = lay(attic.spots.wardersTable);
    EXPECT_FALSE(bot.fetch(book));
    EXPECT_NE(game.room(), RoomId::cell);

    game.standAt(beforePlanks());
    // An empty hand: the press goes through, but it only brings up the text about the hammer.
    ASSERT_TRUE(strike(plank(1)));
    game.run(0.5_s);
    EXPECT_TRUE(isNailed(plank(1))) << "it takes the hammer";
    EXPECT_TRUE(game.parts().player.body->get<player::PickUp>().NeedhammerText->isOn());

    game.give(Item::hammare);
    game.run(0.8_s);
    for (int number = 0; number < 3; ++number) {
        // Tried again before every blow, with none, one and two planks off, so a single remaining
        // plank must still keep him out.
        EXPECT_FALSE(game.pilot.stepTo(pastPlanks()) && game.room() == RoomId::cell) << "with " << number << " off";
        game.standAt(beforePlanks());
        ASSERT_TRUE(strike(plank(number))) << number;
        game.run(0.1_s);
        EXPECT_FALSE(isNailed(plank(number))) << "one blow a plank";
        EXPECT_EQ(plank(number).tag(), "plankawalk");
        EXPECT_EQ(timesSounding(game, art::sounds::plankPriedOff()), 1);
        // Long enough for the plank to fall and its sound to end; otherwise the next blow would
        // count two sounds.
        game.run(1.5_s);
    }
    for (int number = 0; number < 3; ++number) {
        EXPECT_LT(plank(number).position().y - attic.nailedPlanks.position.y, 0.5f) << "it lies on the floor";
    }
    EXPECT_TRUE(bot.fetch(book));
}

TEST_F(Attic, APriedPlankIsThePlankThatBridgesTheLoftsHole) {
    game.give(Item::hammare);
    game.run(0.8_s);
    ASSERT_TRUE(strike(plank(2)));
    game.run(2_s);
    // Taken up, the object is destroyed, and the reference then reads as false.
    const Ref<SceneObject> loose = plank(2);
    ASSERT_TRUE(bot.touch(*loose, driving::pickUpButton));
    game.run(0.2_s);
    EXPECT_FALSE(loose);
    EXPECT_TRUE(bot.holds(Item::planka));

    const Bounds hole = opening(Way::loftHole).box;
    // On the loft floor, 1.2 short of the near edge of the hole.
    game.standAt({hole.centre().x, hole.max.y, hole.min.z - 1.2f});
    ASSERT_TRUE(game.pilot.press("PlacePlankButton"));
    game.run(0.2_s);
    EXPECT_TRUE(game.scene().named("PlankaHole").isActive());
    EXPECT_FALSE(bot.holds(Item::planka));
    // Beyond the hole, so the bot needs the plank to get there and back.
    const Item book = lay(attic.spots.farTable);
    EXPECT_TRUE(bot.fetch(book)) << "over the plank and back";
}

/// Off practice, so that she is about.
class AtticWithHer : public Attic {
protected:
    AtticWithHer() : Attic(Difficulty::easy) {}
};

TEST_F(AtticWithHer, SheKnocksDownWhatIsStillNailedUpAsSheComesThroughTheDoorway) {
    game.give(Item::hammare);
    game.run(0.8_s);
    ASSERT_TRUE(strike(plank(0)));
    // The blow has to fall silent here, because a single crash is counted further down.
    game.run(3_s);

    game.standAt(game.parts().house.playerStart.position);  // a floor below, out of her sight
    // 2.4 from the doorway is still too far to knock the planks down, 0.6 is near enough.
    game.putVormaAt(attic.nailedPlanks.apply({0, 0, 2.4f}));
    EXPECT_TRUE(isNailed(plank(1))) << "she only passes by";
    game.putVormaAt(attic.nailedPlanks.apply({0, 0, 0.6f}));
    for (int number = 0; number < 3; ++number) {
        EXPECT_FALSE(plank(number).get<PhysicsBody>().isKinematic()) << number;
        EXPECT_EQ(plank(number).tag(), "plankawalk") << number;
    }
    EXPECT_EQ(timesSounding(game, art::sounds::plankPriedOff()), 1) << "one crash for the two";
    EXPECT_FALSE(game.scene().findByName("StopVorma"));
    game.run(2_s);

    game.parts().vorma.root->setActive(false);  // out of his way
    game.standAt(beforePlanks());
    // Whether he reaches the exact point does not matter, as fallen planks may turn him aside. The
    // room he ends up in decides.
    static_cast<void>(game.pilot.stepTo(pastPlanks()));
    EXPECT_EQ(game.room(), RoomId::cell) << "over what lies in the doorway";
}

TEST_F(Attic, TheFanHurtsAndGuardsItsBoxUntilItsCableIsCut) {
    const auto& hands = game.parts().player.body->get<player::PickUp>();
    const Item book = lay(attic.spots.underFan);
    EXPECT_FALSE(bot.fetch(book)) << "the blades are in the way";
    EXPECT_TRUE(hands.fan->get<ClipAnimation>().isPlaying("FanSpinn"));
    EXPECT_EQ(timesSounding(game, art::sounds::fanRunning()), 1);

    // With bare hands, the use button hurts him and the fan keeps running.
    ASSERT_TRUE(bot.touch(*hands.fanCollider, driving::useButton));
    game.run(0.1_s);
    EXPECT_TRUE(game.parts().player.body->get<house::openDoors>().playerFanHurt);
    EXPECT_EQ(timesSounding(game, art::sounds::fingersInFan()), 1);

    game.give(Item::avbitare);
    game.run(0.8_s);
    ASSERT_TRUE(bot.work(puzzle::Lock::fan));
    EXPECT_FALSE(hands.fan->get<ClipAnimation>().isPlaying("FanSpinn"));
    EXPECT_FALSE(hands.fanCollider->isActive());
    // The whole cable is destroyed and its cut twin appears in its place.
    EXPECT_FALSE(hands.KabelVind);
    EXPECT_TRUE(hands.avklipptKabelVind->isActive());
    EXPECT_EQ(timesSounding(game, art::sounds::fanStops()), 1);
    EXPECT_EQ(timesSounding(game, art::sounds::fanRunning()), 0);
    const SceneObject& blades = *hands.fan->children().front();
    // Taken right after the cut and compared twice: after 0.3 seconds the blades must have turned
    // on, and after 3 more they must hold one angle for half a second.
    const Quat cut = blades.localRotation();
    game.run(0.3_s);
    EXPECT_TRUE(blades.localRotation() != cut) << "they coast";
    game.run(3_s);
    const Quat still = blades.localRotation();
    game.run(0.5_s);
    EXPECT_TRUE(blades.localRotation() == still) << "and come to rest";
    EXPECT_TRUE(bot.fetch(book));
}

}  // namespace
