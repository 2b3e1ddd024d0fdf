/*
 * Carries three gun parts to the workshop table in the order 2, 3, 1 and checks that walking up is
 * enough to lay each one. Pointers to members pick the flag and the table object for each part, so
 * one loop serves all three. Game and zone live through the whole loop, and the last part turns
 * what was laid into a gun that he then picks up.
 */
#include "player/items/shotgun_table.h"

#include "art/sounds/props.h"
#include "player/items/inventory.h"
#include "playing/game.h"

using player::Item;
using scenes::RoomId;

namespace {

TEST(ShotgunTable, EachPartIsLaidAsHeWalksUpWithItAndTheThirdInAnyOrderMakesAGunHeCanTake) {
    Game game;
    auto& zone = game.scene().named("ShotgunTableTrigger").get<player::DeliverShotgunParts>();
    auto& inventory = game.parts().gameController->get<player::InventoryController>();
    const Pose top = game.parts().house.cellar.shotgunTable;
    // Takes x and z from a point that far out from the table, and the height from the floor of the
    // workshop.
    const auto floorAt = [&](float out) {
        const Vec3 point = top.apply({0, 0, out});
        return Vec3(point.x, scenes::planOf(RoomId::workshop).bounds().min.y, point.z);
    };
    const struct {
        Item part;
        bool player::DeliverShotgunParts::*laid;
        Ref<SceneObject> player::DeliverShotgunParts::*onTable;
    } order[] = {
        {Item::gunDel2, &player::DeliverShotgunParts::shotgunPart2, &player::DeliverShotgunParts::shotgunPart2Table},
        {Item::gunDel3, &player::DeliverShotgunParts::shotgunPart3, &player::DeliverShotgunParts::shotgunPart3Table},
        {Item::gunDel1, &player::DeliverShotgunParts::shotgunPart1, &player::DeliverShotgunParts::shotgunPart1Table}};
    for (std::size_t laid = 0; laid < std::size(order); ++laid) {
        const auto& row = order[laid];
        SCOPED_TRACE(laid);
        game.standAt(floorAt(4.5f));
        game.give(row.part);
        game.run(0.3_s);
        // At 4.5 units he must still hold the part; at 1.3 units it must leave his hand.
        EXPECT_TRUE(inventory.holds(row.part));
        EXPECT_FALSE((zone.*row.onTable)->isActive()) << "from across the room";

        ASSERT_TRUE(game.pilot.walkTo(floorAt(1.3f)));
        game.run(0.1_s);
        EXPECT_FALSE(inventory.held()) << "no button is needed";
        EXPECT_TRUE(zone.*row.laid);
        EXPECT_FALSE(inventory.dropObjectButton->isActive());
        EXPECT_EQ(timesSounding(game, art::sounds::toolLands()), 1);
        // With three rows this is false for indexes 0 and 1 and true for 2, when the part just
        // laid must be hidden and the gun and ammunition shown.
        const bool whole = laid + 1 == std::size(order);
        EXPECT_EQ((zone.*row.onTable)->isActive(), !whole) << "the parts give way to the whole gun";
        EXPECT_EQ(zone.Shotgun->isActive(), whole);
        EXPECT_EQ(zone.moreAmmo->isActive(), whole);
        game.run(1_s);
    }

    // The gun is his to take, and standing on by the table does not lay another.
    ASSERT_TRUE(game.pilot.lookAt(zone.Shotgun->position()));
    ASSERT_TRUE(game.pilot.press("PickUpButton"));
    game.run(0.5_s);
    EXPECT_TRUE(inventory.haveoldShotgun);
    // The zone gets another second with him beside it. An empty result also means that the gun he
    // took is no longer found by this tag.
    game.run(1_s);
    EXPECT_TRUE(game.scene().findAllByTag("shotgun").empty()) << "another gun lies on the table";
}

}  // namespace
