/*
 * Works the guillotine in a full game, with and without a melon under the blade, and checks what a
 * stroke reveals, what Vorma hears and which noise marker it leaves. The lever's tag carries the
 * timing: it is taken away by a pull and comes back when the next pull is allowed.
 */
#include "house/mechanisms/guillotine.h"

#include "antagonist/noise.h"
#include "art/mechanisms/guillotine.h"
#include "art/sounds/mechanisms.h"
#include "player/items/inventory.h"
#include "playing/game.h"
#include "scenes/items/items.h"

using house::giljotinTrigger;
using player::Item;

namespace {

class Guillotine : public testing::Test {
protected:
    Guillotine() {
        game.parts().player.body->setPose(scenes::standingOn(parts.root->pose() * Pose{{1.7f, 0, 2.2f}}));
        game.run(0.2_s);
    }

    bool pullLever() { return game.pilot.use(cutting.spak->pose().apply({0, 0, 0.8f})); }
    // The button is pressed only if he managed to turn to the point, so a false result covers
    // either failure.
    bool reachFor(Vec3 point) { return game.pilot.lookAt(point) && game.pilot.press("PickUpButton"); }

    Game game;
    // The order of these members matters: parts refers into game, and cutting is looked up through
    // parts.
    const scenes::GuillotineParts& parts = game.parts().guillotine;
    const house::giljotinTrigger& cutting = parts.cuttingPlace->get<house::giljotinTrigger>();
};

TEST_F(Guillotine, CutsTheMelonAndGivesUpWhatWasInside) {
    // The key lies inside the melon's hidden contents, so it stays inactive until the stroke
    // brings them out.
    const Ref key = scenes::layItem(*parts.insideMelon, Item::safeKey);
    game.give(Item::melon);
    ASSERT_TRUE(reachFor(parts.cuttingPlace->position() + axis::up * 0.3f));
    game.run(0.2_s);
    EXPECT_TRUE(cutting.melon->isActive());
    EXPECT_FALSE(key->isActive());

    ASSERT_TRUE(pullLever());
    game.run(1_s);
    EXPECT_FALSE(cutting.melon->isActive());
    EXPECT_TRUE(cutting.deladMelon->isActive());
    ASSERT_TRUE(reachFor(key->position() + axis::up * 0.05f));
    game.run(0.2_s);
    EXPECT_TRUE(game.scene().all<player::InventoryController>(true).at(0)->havesafeKey);
}

TEST_F(Guillotine, EveryStrokeIsHeardAndTheLeverWaitsForTheBlade) {
    const SceneObject& blade = *parts.root->findDescendant(art::guillotine::bladeName);
    for (int stroke = 0; stroke < 3; ++stroke) {
        // Cleared before each stroke, so that one heard earlier cannot pass for this one.
        game.parts().vorma.brain->vormaHearObject = false;
        ASSERT_TRUE(pullLever());
        game.run(1_s);
        EXPECT_TRUE(game.parts().vorma.brain->vormaHearObject);
        const SceneObject* marker = game.scene().findByName(antagonist::liveMarker);
        ASSERT_TRUE(marker);
        EXPECT_TRUE(isNear(marker->position(), parts.cuttingPlace->position()));

        EXPECT_EQ(cutting.spak->tag(), untagged);
        ASSERT_TRUE(game.runUntil([&] { return cutting.spak->tag() != untagged; }, 2.2_s));
        EXPECT_TRUE(isNear(blade.localPosition(), art::guillotine::bladeRaised));
    }
    // Three strokes on an empty cutting place must not bring out the melon's contents.
    EXPECT_FALSE(parts.insideMelon->isActive());
}

/// What a stroke finds of the noise markers decides what it leaves, whether it sounds its chop, and how soon the lever
/// can be pulled again.
TEST_F(Guillotine, AStrokeSupersedesALiveMarkerClearsAnOldOneAndIsArmedAgainLaterAfterSuperseding) {
    using antagonist::liveMarker, antagonist::supersededMarker;
    const struct {
        std::string_view found;
        bool leavesMarker, chops;
        // With no marker about, the stroke leaves one, chops and is ready after 1.6 s. A live
        // marker is replaced without a chop and costs 2.1 s. A superseded one is only cleared
        // away, again in 1.6 s.
        float armedAfter;
    } cases[] = {{"", true, true, 1.6f}, {liveMarker, true, false, 2.1f}, {supersededMarker, false, false, 1.6f}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.found);
        // The row before may have left a marker, and a leftover would change which case this
        // stroke meets.
        for (const auto name : {liveMarker, supersededMarker}) {
            if (SceneObject* marker = game.scene().findByName(name)) marker->destroy();
        }
        game.run(0.1_s);
        if (!row.found.empty()) {
            game.add([&](Scene& scene) -> SceneObject& { return scene.create(std::string(row.found), {}); });
        }
        auto& brain = *game.parts().vorma.brain;
        brain.vormaHearObject = false;
        ASSERT_TRUE(pullLever());
        // The clock below starts when the stroke is heard, not when the lever is pulled, so the
        // blade's fall is not part of the expected times.
        ASSERT_TRUE(game.runUntil([&] { return brain.vormaHearObject; }, 1.5_s));
        EXPECT_EQ(timesSounding(game, art::sounds::guillotineChop()), int(row.chops));
        float armedAfter = 0;
        ASSERT_TRUE(game.runUntil(
            [&] {
                // The condition adds one frame at each check, which turns the wait into a
                // measurement.
                armedAfter += game.frameLength;
                return cutting.spak->tag() == giljotinTrigger::leverTag;
            },
            3_s));
        EXPECT_NEAR(armedAfter, row.armedAfter, 0.05f);
        EXPECT_EQ(bool(game.scene().findByName(liveMarker)), row.leavesMarker);
        EXPECT_FALSE(game.scene().findByName(supersededMarker));
    }
}

}  // namespace
