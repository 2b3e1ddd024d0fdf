/*
 * Walks the player up to the empty picture frame with each of four pieces in hand and checks that
 * the piece hangs itself in its own quarter. Frame gathers the trigger, the inventory and the day
 * script from one running game. Each round starts across the room and ends close to the frame, and
 * the pieces already hung stay up, so the count grows from 0 to 4.
 */
#include "player/items/painting_frame.h"

#include <algorithm>
#include <array>

#include "art/sounds/mechanisms.h"
#include "daycycle/morning.h"
#include "player/items/inventory.h"
#include "playing/game.h"

using player::Item;
using scenes::RoomId;

namespace {

struct Frame {
    // Must stay the first member, because the initialisers below read it.
    Game& game;
    player::tavelbitTrigger& zone = game.scene().named("PaintingFrameTrigger").get<player::tavelbitTrigger>();
    player::InventoryController& inventory = game.parts().gameController->get<player::InventoryController>();
    daycycle::startNewDay& day = game.parts().gameController->get<daycycle::startNewDay>();

    /// Where he stands across the room from the frame, and where he stands before it.
    Vec3 floorAt(float out) const {
        const Vec3 point = game.parts().house.ground.emptyFrame.apply({0, 0, out});
        // The frame hangs on a wall, so its height is replaced by the parlour's floor level to
        // give a point to stand on.
        return {point.x, scenes::planOf(RoomId::parlour).bounds().min.y, point.z};
    }
    std::array<SceneObject*, 4> inFrame() const { return {&*zone.tb1Ram, &*zone.tb2Ram, &*zone.tb3Ram, &*zone.tb4Ram}; }
    int shown() const {
        return int(std::ranges::count_if(inFrame(), [](SceneObject* piece) { return piece->isActive(); }));
    }
};

TEST(PaintingFrame, EachPieceGoesUpAsHeWalksInWithItInAnyOrderAndTheDayCycleCountsEach) {
    Game game;
    Frame frame{game};
    EXPECT_EQ(frame.shown(), 0);

    // Walking up with something else in his hand, or empty-handed, hangs nothing and takes nothing.
    game.standAt(frame.floorAt(4));
    game.give(Item::hammare);
    game.run(0.2_s);
    ASSERT_TRUE(game.pilot.walkTo(frame.floorAt(0.9f)));
    game.run(0.3_s);
    EXPECT_TRUE(frame.inventory.haveHammare);
    EXPECT_EQ(frame.shown(), 0);

    // Pieces come out of number order, and quarters count from 0: tb3 belongs in quarter 2.
    const struct {
        Item piece;
        int quarter;
        bool daycycle::startNewDay::*placed;
    } order[] = {{Item::tb3, 2, &daycycle::startNewDay::tavelbit3},
                 {Item::tb1, 0, &daycycle::startNewDay::tavelbit1},
                 {Item::tb4, 3, &daycycle::startNewDay::tavelbit4},
                 {Item::tb2, 1, &daycycle::startNewDay::tavelbit2}};
    int placed = 0;
    for (const auto& row : order) {
        SCOPED_TRACE(row.quarter);
        game.standAt(frame.floorAt(4));
        game.give(row.piece);
        game.run(0.3_s);
        EXPECT_TRUE(frame.inventory.holds(row.piece));
        EXPECT_FALSE(frame.inFrame()[row.quarter]->isActive()) << "from across the room";

        ASSERT_TRUE(game.pilot.walkTo(frame.floorAt(0.9f)));
        game.run(0.1_s);
        EXPECT_FALSE(frame.inventory.held()) << "no button is needed";
        EXPECT_TRUE(frame.inFrame()[row.quarter]->isActive());
        EXPECT_TRUE(frame.day.*row.placed);
        EXPECT_FALSE(frame.inventory.dropObjectButton->isActive());
        EXPECT_EQ(timesSounding(game, art::sounds::picturePiecePlaced()), 1);
        EXPECT_EQ(frame.shown(), ++placed);
        // Lets this piece's sound end, so that the next round again counts exactly one.
        game.run(1_s);
    }
}

}  // namespace
