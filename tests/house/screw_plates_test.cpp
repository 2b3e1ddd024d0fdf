/*
 * Plays one scenario on two plates in a single running game: the player tries for the thing behind
 * the plate and fails, turns out the screws, and takes it once the plate has dropped. Each table
 * row supplies names and small functions, so the loop body holds no case for a particular plate.
 * The plate's physics body stays kinematic while a screw is left and is released after the last.
 * The second row starts in whatever state the first one left the game.
 */
#include "house/mechanisms/screw_plates.h"

#include <fmt/format.h>

#include "art/sounds/mechanisms.h"
#include "platform/physics/physics_body.h"
#include "player/items/inventory.h"
#include "playing/game.h"
#include "scenes/items/items.h"

using player::Item;
using scenes::RoomId;

namespace {

/// The player before a plate with the screwdriver in his hand, and what lies behind it, which he can reach only once
/// the plate is down.
struct Plate {
    std::string_view name;
    RoomId room;
    std::vector<std::string_view> screws;  ///< in the order that he takes them out
    Pose (*wall)(const scenes::GameParts&);
    std::function<Vec3(Game&)> behind;  ///< makes it, and says where it is
    std::function<bool(Game&)> reachedBehind;
};

// Aims first and presses only if the aim succeeded, so false can mean that either step failed.
bool pressPickUpAt(Game& game, Vec3 point) {
    return game.pilot.lookAt(point) && game.pilot.press("PickUpButton");
}

TEST(ScrewPlates, TheScrewsComeOutInAnyOrderAndTheLastDropsThePlateUncoveringWhatIsBehind) {
    Game game;
    const Plate plates[] = {
        {"KitchenScrewPlate",
         RoomId::kitchen,
         {"screw2", "screw1"},
         [](const scenes::GameParts& parts) { return parts.house.ground.twoScrewPlate; },
         [](Game& game) {
             const Pose spot = game.parts().house.ground.spots.kitchenNiche;
             game.add([&](Scene& scene) { scenes::layItem(scene, Item::safeKey, spot); });
             return spot.position + axis::up * 0.05f;
         },
         [](Game& game) { return game.scene().all<player::InventoryController>(true).at(0)->havesafeKey; }},
        {"YardScrewPlate",
         RoomId::yard,
         {"screwout3", "screwout1", "screwout4", "screwout2"},
         [](const scenes::GameParts& parts) { return parts.house.yard.fourScrewPlate; },
         [](Game& game) { return game.scene().findAllByTag("spak").at(0)->position(); },
         [](Game& game) { return game.scene().findAllByTag("spak").empty(); }},
    };
    for (const Plate& row : plates) {
        SCOPED_TRACE(row.name);
        const Pose wall = row.wall(game.parts());
        const Vec3 before = wall.apply({0, 0, 2.2f});
        // The plate's pose hangs on the wall, so only x and z come from it; the height is the
        // floor of the room.
        game.standAt({before.x, scenes::planOf(row.room).bounds().min.y, before.z});
        game.run(0.2_s);
        // Called once per row, because the kitchen's version lays a new key each time. The point
        // is kept for the second try at the end.
        const Vec3 behind = row.behind(game);
        game.give(Item::screwdriver);
        game.run(0.2_s);
        pressPickUpAt(game, behind);  // The button may not even show.
        game.run(0.5_s);
        EXPECT_FALSE(row.reachedBehind(game)) << "through the plate";

        SceneObject& plate = *game.scene().findByName(row.name);
        const auto& body = plate.get<PhysicsBody>();
        for (const std::string_view tag : row.screws) {
            // The row holds only the suffix: "screw2" looks for the child "Screw-screw2".
            const std::string name = fmt::format("Screw-{}", tag);
            ASSERT_TRUE(pressPickUpAt(game, plate.findDescendant(name)->position())) << tag;
            // Three moments after the press are checked: at 0.1 s the sound plays, at 0.5 s the
            // screw is still there, at 0.9 s it is gone. A change to the turning time must stay
            // between the last two.
            game.run(0.1_s);
            EXPECT_EQ(timesSounding(game, art::sounds::screwTurnsOut()), 1);
            game.run(0.4_s);
            EXPECT_TRUE(plate.findDescendant(name)) << "it is gone before it has turned out";
            EXPECT_TRUE(body.isKinematic());
            game.run(0.4_s);
            EXPECT_FALSE(plate.findDescendant(name));
        }
        game.run(0.3_s);
        EXPECT_FALSE(body.isKinematic());
        // Read after the body is released, so the half unit below must be fallen from here on.
        const float hung = plate.position().y;
        game.run(2_s);
        EXPECT_LT(plate.position().y, hung - 0.5f) << "it did not drop";

        ASSERT_TRUE(pressPickUpAt(game, behind));
        game.run(0.5_s);
        EXPECT_TRUE(row.reachedBehind(game));
    }
}

}  // namespace
