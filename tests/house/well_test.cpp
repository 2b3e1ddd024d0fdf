/*
 * Plays the well through in the real house: a crank is fitted, a held button winds the bucket up,
 * and the key laid in it is taken. The tests go from fitCrank to a look at the crank, then
 * holdButton, and then let game time run. The pilot turns the gaze and presses, while a finger of
 * its own keeps the button down, so that a test can end the look or the hold separately. Progress
 * is read from the load's height, the winch's flags and the creaks that sound.
 */
#include "house/mechanisms/well.h"

#include "antagonist/vorma.h"
#include "art/mechanisms/well.h"
#include "art/sounds/mechanisms.h"
#include "daycycle/morning.h"
#include "driving/thumbs.h"
#include "player/items/inventory.h"
#include "playing/game.h"
#include "scenes/items/items.h"

using namespace common;
using player::Item;

namespace {

/// The real house, with the player in the yard at the well's front corner, where he sees the crank and into the mouth.
class Well : public testing::Test {
protected:
    explicit Well(Difficulty difficulty = Difficulty::practice) : game({{keys::difficulty, int(difficulty)}}) {
        game.standAt(well.winch->pose().apply({2.4f, 0, 2.4f}));
        // What already lies in the bucket is switched off before the test's own key is laid, so
        // that the key taken later is the one that `key` refers to.
        for (SceneObject* laid : well.bucketSpot->children()) laid->setActive(false);  // this run's own
        key = scenes::layItem(*well.bucketSpot, Item::safeKey);
    }

    /// At the front of the ring, near enough to look down into the bucket when it is up.
    Vec3 atTheRing() const { return well.winch->pose().apply({0.5f, 0, 1.6f}); }
    // The offset is added in the winch's own space, before its pose is applied, so the point stays
    // on the crank however the well is placed and turned.
    Vec3 crankAt() const { return well.winch->pose().apply(art::well::crankSocket + Vec3(0.22f, 0, 0)); }
    // False as soon as the look or the press fails. It only puts the crank in place; winding still
    // needs a look and holdButton.
    [[nodiscard]] bool fitCrank() {
        game.give(Item::brunnsvev);
        game.run(0.8_s);  // what he held falls out of the way
        return game.pilot.lookAt(crankAt()) && game.pilot.press("PickUpButton");
    }
    /// A finger of the test's own, which stays on the button while the pilot looks about.
    [[nodiscard]] bool holdButton() { return thumbs.putFingerOn(*well.button); }

    float loadHeight() const { return well.load->position().y; }
    // One while the winch turns and none while it stands still; two would mean that a second creak
    // was started over the first.
    int creaks() { return timesSounding(game, art::sounds::winchCreak()); }
    bool hasKey() { return game.scene().all<player::InventoryController>(true).at(0)->havesafeKey; }

    // Stays the first member: the references and the thumbs below are initialised from it, in the
    // order of declaration.
    Game game;
    const scenes::WellParts& well = game.parts().well;
    const house::playerVevar& winch = well.winch->get<house::playerVevar>();
    driving::Thumbs thumbs{game};
    Ref<SceneObject> key;
};

TEST_F(Well, HeldWhileHeLooksAtTheCrankTheButtonWindsTheBucketUpUntilItStopsAtTheTop) {
    ASSERT_TRUE(game.pilot.lookAt(crankAt()));
    EXPECT_FALSE(well.button->isActive()) << "no crank yet";
    EXPECT_FALSE(well.crank->isActive());
    ASSERT_TRUE(fitCrank());
    game.run(0.1_s);
    EXPECT_TRUE(well.crank->isActive());
    EXPECT_TRUE(winch.vevInPlace);
    ASSERT_TRUE(well.button->isActive());

    const float bottom = loadHeight();
    const double start = game.clock().gameTime();
    ASSERT_TRUE(holdButton());
    game.run(1_s);
    // Half a unit a second. At that rate the 8 to 12 seconds allowed below are a way of about 4 to
    // 6 units.
    EXPECT_NEAR(loadHeight() - bottom, 0.5f, 0.05f);
    EXPECT_EQ(creaks(), 1);
    // The limit lies above the 12 seconds checked below, so a winch that is a little slow fails on
    // its time and not on this wait.
    ASSERT_TRUE(game.runUntil([&] { return winch.noMoreVev; }, 14_s));
    const float seconds = float(game.clock().gameTime() - start);
    EXPECT_GT(seconds, 8);
    EXPECT_LT(seconds, 12);
    game.run(0.2_s);
    EXPECT_FALSE(well.button->isActive());
    EXPECT_EQ(well.crank->tag(), untagged);
    EXPECT_EQ(creaks(), 0);
    const float top = loadHeight();
    // The load's position is at the bucket, so at the top it hangs lower than the hoisted point by
    // the height of the bail.
    EXPECT_NEAR(top, well.winch->pose().apply(well.hoisted).y - art::well::bailTop, 0.05f);

    // Done with: neither the finger still down nor a fresh look at the crank winds it further.
    game.run(1_s);
    thumbs.liftFinger();
    ASSERT_TRUE(game.pilot.lookAt(crankAt()));
    game.run(0.5_s);
    EXPECT_FALSE(well.button->isActive());
    EXPECT_FLOAT_EQ(loadHeight(), top);
}

TEST_F(Well, WhatLiesInTheBucketIsOutOfReachUntilItIsUpAndThenItCanBeTaken) {
    ASSERT_TRUE(fitCrank());
    ASSERT_TRUE(game.pilot.lookAt(crankAt()));
    ASSERT_TRUE(holdButton());
    // About two units at half a unit a second, well short of the 8 seconds that the whole way
    // takes at least.
    game.run(4_s);
    thumbs.liftFinger();
    game.run(0.1_s);
    EXPECT_LT(key->position().y, game.pilot.feet().y) << "still down the shaft";
    // Either failure will do: he cannot get the key into view, or he sees it and gets no button
    // for it.
    EXPECT_FALSE(game.pilot.lookAt(key->position()) && game.pilot.press("PickUpButton"));
    EXPECT_FALSE(hasKey());

    ASSERT_TRUE(game.pilot.lookAt(crankAt()));
    ASSERT_TRUE(holdButton());
    // Enough for the rest, because the first 4 seconds of winding are kept: 12 at most, less 4,
    // leaves 8.
    ASSERT_TRUE(game.runUntil([&] { return winch.noMoreVev; }, 8_s));
    thumbs.liftFinger();
    game.standAt(atTheRing());
    ASSERT_TRUE(game.pilot.lookAt(key->position() + axis::up * 0.03f));
    ASSERT_TRUE(game.pilot.press("PickUpButton"));
    game.run(0.2_s);
    EXPECT_TRUE(hasKey());
}

TEST_F(Well, LettingGoOrLookingAtTheGravelStopsCrankRopeAndCreakAtOnce) {
    ASSERT_TRUE(fitCrank());
    ASSERT_TRUE(game.pilot.lookAt(crankAt()));
    // Takes the height and the crank's turn first and compares them after a whole second, so even
    // a slow creep of the rope shows.
    const auto stillAfterAWhile = [&](const char* what) {
        const float height = loadHeight();
        const Quat crank = well.crank->rotation();
        game.run(1_s);
        EXPECT_FLOAT_EQ(loadHeight(), height) << what;
        EXPECT_EQ(well.crank->rotation(), crank) << what;
        EXPECT_EQ(creaks(), 0) << what;
        EXPECT_FALSE(winch.playerHoldButton) << what;
    };

    ASSERT_TRUE(holdButton());
    game.run(1_s);
    EXPECT_EQ(creaks(), 1);
    thumbs.liftFinger();
    game.run(0.05_s);
    stillAfterAWhile("let go");
    EXPECT_TRUE(well.button->isActive()) << "he still looks at it";

    ASSERT_TRUE(holdButton());
    game.run(1_s);
    const float wound = loadHeight();
    ASSERT_TRUE(game.pilot.lookAt(game.pilot.feet() + Vec3(2, 0, 2)));
    EXPECT_FALSE(well.button->isActive());
    // The finger is still down and turning the gaze may take a moment: 0.2 units allow for 0.4
    // seconds of winding.
    EXPECT_LT(loadHeight() - wound, 0.2f);
    stillAfterAWhile("looked at the gravel");
    // Lifted only now, so that the standstill just checked came from looking away alone.
    thumbs.liftFinger();

    // The rope never runs back down, and winding on takes up where it stopped.
    const float stopped = loadHeight();
    ASSERT_TRUE(game.pilot.lookAt(crankAt()));
    ASSERT_TRUE(holdButton());
    game.run(1_s);
    EXPECT_NEAR(loadHeight() - stopped, 0.5f, 0.05f);
}

TEST_F(Well, TheBucketsSideHidesWhatLiesInItUntilHeLooksInOverTheRim) {
    ASSERT_TRUE(fitCrank());
    ASSERT_TRUE(game.pilot.lookAt(crankAt()));
    ASSERT_TRUE(holdButton());
    ASSERT_TRUE(game.runUntil([&] { return winch.noMoreVev; }, 14_s));
    thumbs.liftFinger();

    game.standAt(atTheRing());
    ASSERT_TRUE(game.pilot.setCrouching(true));
    game.run(0.5_s);
    const float rim = loadHeight() + 0.3f * art::well::scale;
    // A condition of the test itself: with his eye above the rim, the failed grab below would
    // prove nothing about the bucket's side.
    ASSERT_LT(game.pilot.eye().y, rim) << "crouched, he sees the bucket's side and not into it";
    EXPECT_FALSE(game.pilot.lookAt(key->position()) && game.pilot.press("PickUpButton"));
    game.run(0.2_s);
    EXPECT_FALSE(hasKey());

    // He gets up on the same spot, so the height of his eye is all that differs from the failed
    // try.
    ASSERT_TRUE(game.pilot.setCrouching(false));
    game.run(0.5_s);
    ASSERT_TRUE(game.pilot.lookAt(key->position() + axis::up * 0.03f));
    ASSERT_TRUE(game.pilot.press("PickUpButton"));
    game.run(0.2_s);
    EXPECT_TRUE(hasKey());
}

/// On normal, where she walks and catches him.
class WellWithHer : public Well {
protected:
    WellWithHer() : Well(Difficulty::normal) {}
};

TEST_F(WellWithHer, ACaptureWhileHeCranksLeavesTheWellToBeWoundUpTheNextMorning) {
    ASSERT_TRUE(fitCrank());
    ASSERT_TRUE(game.pilot.lookAt(crankAt()));
    ASSERT_TRUE(holdButton());
    game.run(2_s);
    SceneObject& body = *game.parts().player.body;
    auto& her = *game.parts().vorma.brain;
    // Puts her 1.4 units behind his back and, with his own rotation, facing him, so that she
    // catches him while the finger is still on the button.
    her.self().setPosition(game.pilot.feet() - body.forward() * 1.4f);
    her.self().setRotation(body.rotation());
    const auto& days = game.parts().gameController->get<daycycle::startNewDay>();
    ASSERT_TRUE(game.runUntil([&] { return days.daysCounter == 2; }, 20_s)) << "she catches him at the crank";
    // Read as soon as the day changes. The finger stays down until he is back, so a winch that
    // heeded it meanwhile would change this height.
    const float caughtAt = loadHeight();
    ASSERT_TRUE(game.runUntil([&] { return body.isOn() && her.enabled(); }, 25_s));
    thumbs.liftFinger();
    EXPECT_FALSE(well.button->isActive());
    EXPECT_EQ(creaks(), 0);
    EXPECT_FLOAT_EQ(loadHeight(), caughtAt) << "nothing wound it on while he was away";
    EXPECT_FALSE(winch.noMoreVev);
    // The tag is lost only when the bucket is up, so a crank that still has it can be wound on.
    EXPECT_EQ(well.crank->tag(), house::playerVevar::crankTag);

    game.parts().vorma.root->setActive(false);  // so that the morning's cranking goes undisturbed

    game.standAt(well.winch->pose().apply({2.4f, 0, 2.4f}));
    // No fitCrank this time: the crank stayed in the well overnight, and so did the rope already
    // wound.
    ASSERT_TRUE(game.pilot.lookAt(crankAt()));
    ASSERT_TRUE(holdButton());
    ASSERT_TRUE(game.runUntil([&] { return winch.noMoreVev; }, 12_s));
    thumbs.liftFinger();
    game.standAt(atTheRing());
    ASSERT_TRUE(game.pilot.lookAt(key->position() + axis::up * 0.03f));
    ASSERT_TRUE(game.pilot.press("PickUpButton"));
    game.run(0.2_s);
    EXPECT_TRUE(hasKey());
}

}  // namespace
