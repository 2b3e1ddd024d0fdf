/*
 * Mounts two cogwheels on the toy cupboard's axles in a running game and checks that the hatch
 * opens only once both are on. A wheel is given to the player, who aims at the axles and presses
 * the button; the outcome is read from the wheels shown in place, the inventory, the axles' tag
 * and the angle of the hatch leaf. The fixture first stands him before the cupboard, where the
 * axles are within his reach.
 */
#include "art/mechanisms/toy_cupboard.h"
#include "art/sounds/mechanisms.h"
#include "player/items/inventory.h"
#include "player/items/pick_up.h"
#include "playing/game.h"
#include "scenes/items/items.h"

using player::Item;

namespace {

namespace toy = art::toyCupboard;

class Cogwheels : public testing::Test {
protected:
    Cogwheels() {
        game.standAt(parts.cupboard->pose().apply({0.3f, 0, 2.8f}));
        game.run(0.2_s);
    }

    bool reachFor(Vec3 point) { return game.pilot.lookAt(point) && game.pilot.press("PickUpButton"); }
    // The result tells whether the aim and the press succeeded, not whether the wheel went on;
    // callers check that separately.
    bool mount(Item wheel) {
        game.give(wheel);
        const bool pressed = reachFor(parts.axles->position());
        game.run(0.3_s);
        return pressed;
    }
    SceneObject& shown(Item wheel) const { return *(wheel == Item::kugg1 ? hands.kugg1inPlace : hands.kugg2inPlace); }
    float leafDegrees() const {
        const SceneObject& leaf = *parts.cupboard->findDescendant(toy::leafName);
        // Rounding can push the dot product of two unit vectors just above 1, where acos gives
        // NaN, hence the cap. The angle carries no sign, so it does not tell which way the leaf
        // swung.
        return glm::degrees(std::acos(std::min(glm::dot(leaf.forward(), parts.cupboard->forward()), 1.0f)));
    }

    Game game;
    const scenes::CogwheelParts& parts = game.parts().cogwheels;
    const player::PickUp& hands = game.parts().player.body->get<player::PickUp>();
    const player::InventoryController& inventory = game.parts().gameController->get<player::InventoryController>();
};

/// The large wheel first, or the small one.
class EitherOrder : public Cogwheels, public testing::WithParamInterface<std::pair<Item, Item>> {};

TEST_P(EitherOrder, OneWheelLeavesTheHatchShutAndTheOtherOpensIt) {
    const auto [first, second] = GetParam();
    ASSERT_TRUE(mount(first));
    EXPECT_TRUE(shown(first).isActive());
    EXPECT_FALSE(shown(second).isActive());
    EXPECT_FALSE(inventory.holds(first));
    game.run(3_s);
    EXPECT_LT(leafDegrees(), 1);
    // Whichever wheel came first, the axles keep this tag while the other is missing and lose it
    // with the second.
    EXPECT_EQ(parts.axles->tag(), "stortkugg");

    ASSERT_TRUE(mount(second));
    EXPECT_TRUE(shown(second).isActive());
    EXPECT_EQ(timesSounding(game, art::sounds::toyCupboardOpens()), 1);
    game.run(3_s);
    EXPECT_NEAR(leafDegrees(), 96, 2);
    EXPECT_EQ(parts.axles->tag(), untagged);
    EXPECT_FALSE(inventory.holds(second));
}

INSTANTIATE_TEST_SUITE_P(Cogwheels, EitherOrder,
                         testing::Values(std::pair(Item::kugg1, Item::kugg2), std::pair(Item::kugg2, Item::kugg1)),
                         [](const auto& order) {
                             return order.param.first == Item::kugg1 ? "LargeFirst" : "SmallFirst";
                         });

TEST_F(Cogwheels, WhatLiesBehindTheHatchIsOutOfReachUntilBothWheelsAreOn) {
    const Ref key = scenes::layItem(*parts.behindHatch, Item::safeKey);
    const Vec3 onKey = key->position() + axis::up * 0.03f;
    // False means that the aim or the press failed. The same call on the same point is repeated
    // after each wheel, so only the state of the hatch differs.
    EXPECT_FALSE(reachFor(onKey));
    ASSERT_TRUE(mount(Item::kugg1));
    EXPECT_FALSE(reachFor(onKey));
    ASSERT_TRUE(mount(Item::kugg2));
    // Gives the leaf time to swing clear, the same 3 s after which the test above finds it at
    // about 96 degrees.
    game.run(3_s);
    ASSERT_TRUE(reachFor(onKey));
    game.run(0.3_s);
    EXPECT_TRUE(inventory.holds(Item::safeKey));
}

}  // namespace
