/*
 * Plays the picking up, using and dropping of items in the real house, and checks the item models
 * and where they lie. Most tests lay an item or a tagged box just before the player's eyes, press
 * a button through the pilot and then read the inventory, the hand's objects and the hint texts.
 * Look and buttons are worked out as the game runs, so a little time must pass between placing a
 * thing, pressing and checking. A dropped item is found again by its clone's name, which is why
 * tests that drop several destroy each one when they are done with it.
 */
#include "scenes/items/items.h"

#include "antagonist/noise.h"
#include "daycycle/morning.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_body.h"
#include "platform/render/mesh_renderer.h"
#include "player/items/dropped_item.h"
#include "player/items/item_table.h"
#include "player/items/pick_up.h"
#include "playing/game.h"
#include "scenes/items/catalogue.h"

using namespace player;
using namespace scenes;

namespace {

/// The real house, with Vorma out of the way unless a test asks for her.
class Hands : public ::testing::Test {
protected:
    // The difficulty must be settled as the game is built, so a derived fixture passes its own
    // here instead of changing it later.
    explicit Hands(Difficulty difficulty = Difficulty::practice) : game({{keys::difficulty, int(difficulty)}}) {}

    /// Just before his eyes, and nearer than any furniture.
    Pose inView() const {
        const SceneObject& eye = *game.parts().player.seeRay;
        return {eye.position() + eye.forward() * 0.9f + axis::down * 0.02f};
    }
    // Lays a real item in view. The three kinds named below are turned a quarter about the upright
    // axis from the way he looks.
    Ref<SceneObject> offer(Item item) {
        Pose spot = inView();
        if (item == Item::planka || item == Item::oldShotgun || item == Item::armborst) {
            spot.rotation = hands.SeeRay->rotation() * fromEuler({0, 90, 0});
        }
        return game.add([&](Scene& scene) -> SceneObject& { return layItem(scene, item, spot); });
    }
    // Makes a bare box that has nothing of an item but the tag, for targets that are only looked
    // at and used. It sits on the layer for things that are seen only.
    Ref<SceneObject> offer(std::string_view tag) {
        SceneObject& target = game.scene().create("Target", inView());
        target.setTag(tag);
        target.setLayer(layers::seenOnly);
        target.add<BoxCollider>(Vec3(0.3f));
        return target;
    }
    // The time before the press lets the look find what has just been placed, and the time after
    // it lets the press take effect.
    void press(std::string_view button = "PickUpButton") {
        game.run(0.05_s);
        ASSERT_TRUE(game.pilot.press(button)) << button;
        game.run(0.05_s);
    }
    // Gives an empty reference when nothing of that name lies in the scene, so it also serves to
    // check that nothing was dropped.
    Ref<SceneObject> dropped(Item item) { return game.scene().findByName(std::string(itemName(item)) + "(Clone)"); }

    // Must stay ahead of the references below: members are initialised in the order they are
    // declared, and these reach into the running game.
    Game game;
    PickUp& hands = game.parts().player.body->get<PickUp>();
    InventoryController& inventory = game.parts().gameController->get<InventoryController>();
    antagonist::EnemyAIVorma& vorma = *game.parts().vorma.brain;
};

class HandsWithVorma : public Hands {
protected:
    HandsWithVorma() : Hands(Difficulty::easy) {}
};

}  // namespace

TEST(ItemModels, AreLeanAndLieWithinTheirSize) {
    for (Item item : allItems) {
        const art::Prop prop = itemProp(item);
        const art::Shape shape;
        shape.add(prop);
        // The box of the declared size, with 0.07 to spare on each side for parts that stick out a
        // little.
        const Bounds room = art::standing(prop.size).grown(0.07f);
        const auto inside = [&](const Vertex& vertex) { return room.contains(vertex.position); };
        EXPECT_TRUE(std::ranges::all_of(shape.mesh().vertices, inside)) << lookOf(item).name;
        EXPECT_LE(shape.mesh().triangleCount(), 600u) << lookOf(item).name;
    }
}

/// Over every layout, the painting pieces' sets and what lies there in every run: each item's lowest point is on what
/// it lies on, neither hovering above it nor sunk into it, and a soft shadow under it seats it there.
TEST(LyingItems, RestOnWhatIsUnderThemWithAShadow) {
    Game game;
    // The player's and Vorma's bodies and the helper layers are left out, so that the ray down
    // meets only what an item can lie on.
    const LayerMask surfaces = ~(layerBit(layers::player) | layerBit(layers::vormaBody) |
                                 layerBit(layers::meetsPlayerOnly) | layerBit(layers::merovelSensor));
    int seen = 0;
    for (const auto& object : game.scene().objects()) {
        const auto item = itemTagged(object->tag());
        if (!item || !object->findDescendant("Model")) continue;
        SCOPED_TRACE(fmt::format("{} in {} at {:.2f}, {:.2f}, {:.2f}", object->tag(),
                                 object->parent() ? object->parent()->name() : "", object->position().x,
                                 object->position().y, object->position().z));
        const art::Shape shape;
        shape.add(itemProp(*item));
        float lowest = std::numeric_limits<float>::max();
        // Measured in the world from the prop's own vertices, so an item that is laid on its side
        // is judged by the side it lies on.
        for (const Vertex& vertex : shape.mesh().vertices)
            lowest = std::min(lowest, object->pose().apply(vertex.position).y);

        constexpr float above = 0.05f;
        // Starts 0.05 above the item's origin, so that a surface level with the origin is still
        // met from above. With the origin at 1.00 and a hit after 0.07, the surface is at 1.05 -
        // 0.07 = 0.98, and the lowest vertex must be within 0.02 of that.
        const auto under = game.physics().raycast(object->position() + axis::up * above, axis::down, 1, surfaces);
        if (!under) {
            ADD_FAILURE() << "nothing under it";
            continue;
        }
        EXPECT_NEAR(lowest, object->position().y + above - under->distance, 0.02f);
        EXPECT_GT(object->findDescendant("Model")->get<MeshRenderer>().contactShadow, 0.05f);
        ++seen;
    }
    // Guards against a pass with nothing checked, should the tags or the models' names change and
    // the loop skip everything.
    EXPECT_GT(seen, 100) << seen;
}

TEST_F(Hands, WhatIsInTheHandCastsNoShadowOnTheWorld) {
    for (Item item : allItems) {
        if (!fillsHand(item)) continue;
        SCOPED_TRACE(lookOf(item).name);
        // The item table holds a pointer to the member for each kind, and this reads that member
        // of the player's hands.
        const auto renderers = (hands.*kindOf(item).inHand)->allInTree<MeshRenderer>(true);
        EXPECT_FALSE(renderers.empty());
        for (const MeshRenderer* renderer : renderers) {
            EXPECT_TRUE(renderer->heldInHand);
            EXPECT_EQ(renderer->contactShadow, 0);
        }
    }
}

TEST_F(Hands, TakesEveryKindAndDropsTheOneBefore) {
    std::optional<Item> before;
    for (Item item : allItems) {
        if (!fillsHand(item)) continue;
        SCOPED_TRACE(lookOf(item).name);
        const auto lying = offer(item);
        game.run(0.05_s);
        const auto label = kindOf(item).label;
        // Kinds without a label pass here, since there is nothing to show for them.
        EXPECT_TRUE(!label || (hands.*label)->isActive());

        press();
        // The reference turns empty once the object it refers to is destroyed, so this shows that
        // the lying item is gone and not merely hidden.
        EXPECT_FALSE(lying);
        ASSERT_EQ(inventory.held(), item);
        EXPECT_TRUE((hands.*kindOf(item).inHand)->isActive());
        // Compared for each kind, so the flag must rise with the teddy and fall again when the
        // next item takes its place.
        EXPECT_EQ(vorma.playerHaveTeddy, item == Item::teddy);
        if (before) {
            EXPECT_FALSE((hands.*kindOf(*before).inHand)->isActive());
            EXPECT_EQ(dropped(*before)->tag(), kindOf(*before).tag);
            // Cleared away, so that it cannot lie in the line of sight of the next item on offer.
            dropped(*before)->destroy();
        }
        before = item;
    }
}

TEST_F(HandsWithVorma, ADroppedItemCallsHerAndCanBeTakenAgain) {
    game.give(Item::hammare);
    // No noise may be live beforehand, or the wait below would end at once without the drop having
    // caused anything.
    EXPECT_FALSE(game.scene().findByName(antagonist::liveMarker));
    press("DropButton");
    EXPECT_FALSE(hands.dropObjectButton->isOn());
    ASSERT_TRUE(game.runUntil([&] { return bool(game.scene().findByName(antagonist::liveMarker)); }, 2_s));
    game.run(1_s);

    ASSERT_TRUE(game.pilot.lookAt(dropped(Item::hammare)->position()));
    press();
    EXPECT_EQ(inventory.held(), Item::hammare);
}

TEST_F(HandsWithVorma, TheTeddyLandsWithASoundThatDoesNotCallHer) {
    game.give(Item::teddy);
    press("DropButton");
    // Waits for the landing sound itself. Without it the missing marker would prove nothing, as
    // the teddy might still be falling.
    ASSERT_TRUE(game.runUntil([&] { return timesSounding(game, lookOf(Item::teddy).landing()) > 0; }, 2_s));
    EXPECT_FALSE(game.scene().findByName(antagonist::liveMarker));
}

TEST_F(Hands, WhatIsDroppedAgainstAWallStaysInTheRoomAndLeavesHimWhereHeStands) {
    const Bounds room = planOf(*game.room()).bounds();
    for (const Item item : {Item::planka, Item::oldShotgun, Item::safeKey, Item::freezeTrap}) {
        SCOPED_TRACE(lookOf(item).name);
        // A point 20 away, in a direction turned by a quarter for each step of the item's number:
        // number 5 gives 450 degrees, which is the same as 90. The point lies past the room's
        // wall, so stepping towards it presses him against that wall.
        const Vec3 beyond = game.pilot.eye() + fromEuler({0, 90 * float(item), 0}) * Vec3(0, 0, 20);
        game.pilot.stepTo(beyond);
        game.run(0.3_s);
        // Taken after he has come to rest against the wall, so that any later shift is due to the
        // drop.
        const Vec3 feet = game.pilot.feet();
        game.give(item);
        press("DropButton");
        game.run(2_s);
        EXPECT_TRUE(room.contains(dropped(item)->position()));
        EXPECT_TRUE(isNear(game.pilot.feet(), feet, 0.02f));
        dropped(item)->destroy();
    }
}

TEST_F(Hands, ADrawerHidesAnItemAndCarriesOneThatIsDroppedIntoIt) {
    const Compartment& drawer = game.parts().house.upper.chestDrawers[0][0];
    // One use moves the drawer to its other state, and 1.5 s lets it finish, so calls alternate
    // between opening and shutting.
    const auto work = [&] {
        ASSERT_TRUE(game.pilot.use(drawer.mover->position() + axis::down * 0.05f));
        game.run(1.5_s);
    };
    game.add([&](Scene&) { layItem(*drawer.spot, Item::safeKey); });
    const Vec3 shut = drawer.spot->position();
    ASSERT_TRUE(game.pilot.walkTo(shut + drawer.mover->forward() * 2.2f));
    ASSERT_TRUE(game.pilot.lookAt(shut));
    EXPECT_FALSE(hands.pickUpButton->isActive());

    work();
    ASSERT_TRUE(game.pilot.lookAt(drawer.spot->position()));
    press();
    ASSERT_EQ(inventory.held(), Item::safeKey);

    press("DropButton");
    // Places the item above the open drawer rather than relying on where the throw lands, and then
    // lets it fall in.
    dropped(Item::safeKey)->setPosition(drawer.spot->position() + axis::up * 0.5f);
    game.run(1.5_s);
    for (int pull = 0; pull < 2; ++pull) {
        work();
        EXPECT_TRUE(isNear(dropped(Item::safeKey)->position(), drawer.spot->position(), 0.25f));
        // The drawer is open before the loop, so the first pull shuts it and brings the spot back
        // to where it began, and the second opens it again. The item must stay within 0.25 of the
        // spot through both.
        EXPECT_EQ(bool(isNear(drawer.spot->position(), shut, 0.05f)), pull == 0);
    }
}

TEST_F(Hands, WhatFallsOutOfReachComesBack) {
    // One point lies 3 below the cellar floor and the other in the court by the gable, so two
    // different ways of being lost are tried with each item.
    const Vec3 underTheHouse{20, floorOf(Level::cellar) - 3, 20};
    const Vec3 offTheGable = planOf(RoomId::gableCourt).bounds().centre();
    for (const Item item : {Item::exitKey, Item::teddy}) {
        game.give(item);
        press("DropButton");
        for (const Vec3 lost : {underTheHouse, offTheGable}) {
            dropped(item)->setPosition(lost);
            game.run(3_s);
            EXPECT_TRUE(isNear(dropped(item)->position(), game.parts().house.playerStart.position, 1));
        }
        dropped(item)->destroy();
    }
}

TEST_F(Hands, ABoltLoadsOnlyTheCrossbowAndIsDroppedWithIt) {
    const auto bolt = offer(Item::arrow);
    press();
    // Without the crossbow the bolt stays where it is and the hint shows. The same bolt is then
    // taken by the second press, once the crossbow is in his hands.
    EXPECT_TRUE(bolt && hands.NeedCrossbowText->isActive());

    game.give(Item::armborst);
    EXPECT_FALSE(hands.arrowArmborst->isActive());
    press();
    EXPECT_FALSE(bolt);
    EXPECT_TRUE(inventory.armborstArrowOK && hands.Armborstladdad->isActive() && !hands.ArmborstOladdad->isActive());
    // Loading must use the bolt up without leaving a copy behind; only dropping the crossbow puts
    // one on the floor again.
    EXPECT_FALSE(dropped(Item::arrow));

    press("DropButton");
    EXPECT_TRUE(dropped(Item::armborst) && dropped(Item::arrow));
    EXPECT_FALSE(inventory.haveArrow);
}

TEST_F(Hands, TheShotgunTakesOneLoadAndKeepsItThroughADrop) {
    game.give(Item::oldShotgun);
    EXPECT_FALSE(hands.ammo->isActive());
    offer(Item::ammo);
    press();
    const auto spare = offer(Item::ammo);
    press();
    // The spare stays in the world because a loaded gun takes no second load.
    EXPECT_TRUE(spare && hands.ShotgunLoadedText->isActive());

    press("DropButton");
    game.give(Item::oldShotgun);
    EXPECT_TRUE(hands.ammo->isActive());
}

TEST_F(Hands, ATargetNamesWhatItWantsForThreeSeconds) {
    const std::pair<std::string_view, HandParts::Field> wants[] = {
        {"bluekabel", &HandParts::NeedAvbitarTongText},      {"safedoor", &HandParts::NeedsafeKeyText},
        {"stortkugg", &HandParts::SomethingMissingHereText}, {"lockmotor", &HandParts::NeedFindSwitchText},
        {"screwout3", &HandParts::NeedscrewdriverText},
    };
    // The vase is wanted by none of the targets below, so each of them must answer with its hint.
    game.give(Item::vas);
    game.run(3.1_s);
    for (const auto& [tag, hint] : wants) {
        SCOPED_TRACE(tag);
        const auto target = offer(tag);
        press();
        // With the 0.05 s inside the press, the checks fall about 2.65 s and 3.15 s after it, one
        // on each side of the three seconds.
        game.run(2.6_s);
        EXPECT_TRUE((hands.*hint)->isActive());
        game.run(0.5_s);
        EXPECT_FALSE((hands.*hint)->isActive());
        EXPECT_EQ(target->tag(), tag);
        target->destroy();
    }
}

TEST_F(Hands, ThePaintingsFrameAsksForPiecesUntilItIsWhole) {
    offer("tavelbitar");
    press();
    EXPECT_TRUE(hands.missinTavelbitarText->isActive() && hands.pickUpButton->isOn());

    auto& days = game.parts().gameController->get<daycycle::startNewDay>();
    days.tavelbit1 = days.tavelbit2 = days.tavelbit3 = days.tavelbit4 = true;
    // The flags are set from outside, so the game has to run before the button and the ring can
    // follow them.
    game.run(0.1_s);
    EXPECT_FALSE(hands.pickUpButton->isOn() || hands.mittenRing->isOn());
}

TEST_F(Hands, TheBookSendsHerHomeUnlessSheLiesDeadInTheSauna) {
    // One made-up object serves as both the wall and the book in its place, and carries the
    // animation component for the wall.
    hands.secretWall = hands.bookInPlace = game.scene().create("Wall");
    hands.secretWall->add<ClipAnimation>();
    // Stops her from walking by herself, so that a change of place can only come from the book.
    vorma.setEnabled(false);
    const Vec3 home = hands.VormaStartPos->position();
    for (const bool dead : {true, false}) {
        // Puts her away from home before each round, so that standing there afterwards means she
        // was sent.
        hands.Vorma->setPosition(game.parts().house.waypoints.back()->position());
        vorma.bastuKilled = dead;
        game.give(Item::book);
        const auto gap = offer("bookplace");
        press();
        EXPECT_FALSE(inventory.held());
        EXPECT_EQ(bool(isNear(hands.Vorma->position(), home, 1)), !dead);
        gap->destroy();
    }
}

TEST_F(Hands, TheLookPassesThroughTheGasCanThatStandsRiggedToBlow) {
    const SceneObject& can = game.scene().named("GasCan");
    game.standAt(can.position() + Vec3(2, 0, 2.4f));
    game.run(0.5_s);
    ASSERT_TRUE(game.pilot.lookAt(can.position() + axis::up * 0.6f));
    game.run(0.1_s);
    EXPECT_FALSE(hands.GasolineCanText->isActive()) << "it bears the petrol can's tag, but is no item";
    EXPECT_FALSE(hands.pickUpButton->isOn());
}
