/*
 * Exercises the boarded door's behaviour on a bare stage, without the rest of the house. The first
 * tests set flags on one haveObjects by hand, run a frame, and read back picture anchors, a tag
 * and an active state. The last one drops two physics bodies onto a set of planks and compares
 * where they end up. Checks read the state left by stage.frame() or stage.run(), so time has to
 * pass between setting something and expecting a result.
 */
#include "house/doors/boarded_door.h"

#include "house/doors/motions.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/ui/widget.h"
#include "support/stage.h"

namespace house {
namespace {

/// The boarded door's keeper with its three pictures, each hung from the middle of the screen.
class BoardedDoor : public testing::Test {
protected:
    BoardedDoor() {
        have = &stage.add([](Scene& scene) -> haveObjects& {
            auto& keeper = scene.create("HaveObjects").add<haveObjects>();
            // All three start from the same anchor, so a later difference in x can only come from
            // the keeper.
            for (Ref<SceneObject>* picture : {&keeper.handleBild, &keeper.ironKlumpBild, &keeper.crowbarBild}) {
                *picture = scene.create("Bild");
                (*picture)->add<UiRect>().placement.anchor = {0.5f, 0.3f};
            }
            keeper.plankaDoorHolder = scene.create("BoardedDoor");
            keeper.plankaDoorHolder->setTag("boarded");
            return keeper;
        });
        // Lets the keeper run once before a test touches its flags.
        stage.frame();
    }
    static Vec2 anchor(const SceneObject& picture) { return picture.get<UiRect>().placement.anchor; }

    Stage stage;
    haveObjects* have = nullptr;
};

TEST_F(BoardedDoor, ThePicturesStandApartOnlyWhileBothThingsAreThere) {
    // The rows run in order on the same keeper. The last repeats the third on purpose: it follows
    // the row at 0.56 and 0.44, and so shows that the pictures go back to 0.5 when the handle is
    // lost.
    for (const auto& [handle, weight, handleX, weightX] : {std::tuple{false, false, 0.5f, 0.5f},
                                                           {true, false, 0.5f, 0.5f},
                                                           {false, true, 0.5f, 0.5f},
                                                           {true, true, 0.56f, 0.44f},
                                                           {false, true, 0.5f, 0.5f}}) {
        have->handleOK = handle;
        have->ironKlumpOK = weight;
        stage.frame();
        EXPECT_FLOAT_EQ(anchor(*have->handleBild).x, handleX) << handle << weight;
        EXPECT_FLOAT_EQ(anchor(*have->ironKlumpBild).x, weightX) << handle << weight;
        EXPECT_FLOAT_EQ(anchor(*have->handleBild).y, 0.3f) << "only across";
    }
}

TEST_F(BoardedDoor, WithBothPlanksBrokenItBecomesAClosedDoorOnce) {
    have->brakedPlanka1 = true;
    stage.frame();
    // One broken plank changes neither the tag nor the picture.
    EXPECT_EQ(have->plankaDoorHolder->tag(), "boarded");
    EXPECT_TRUE(have->crowbarBild->isActive());

    have->brakedPlanka2 = true;
    stage.frame();
    EXPECT_EQ(have->plankaDoorHolder->tag(), motions::oldDoor.closedTag);
    EXPECT_FALSE(have->crowbarBild->isActive());

    // Opened later, it keeps the tag that the door gives it.
    have->plankaDoorHolder->setTag(motions::oldDoor.openTag);
    // Both results are now undone by hand while the two flags stay true. Were the change applied
    // on each frame, the next 0.1 s would bring back the closed tag and hide the picture again.
    have->crowbarBild->setActive(true);
    stage.run(0.1_s);
    EXPECT_EQ(have->plankaDoorHolder->tag(), motions::oldDoor.openTag);
    EXPECT_TRUE(have->crowbarBild->isActive());
}

TEST(PlankaHitSpot, HeComesThroughThePlanksButWhatFallsOnThemStrikesThem) {
    Stage stage;
    const auto drop = [&](std::string_view tag, float x) -> SceneObject& {
        return stage.add([&](Scene& scene) -> SceneObject& {
            SceneObject& body = scene.create(tag, {{x, 2.5f, 0}});
            body.setTag(tag);
            body.add<BoxCollider>(Vec3(0.3f));
            body.add<PhysicsBody>();
            return body;
        });
    };
    stage.add([](Scene& scene) {
        SceneObject& planks = scene.create("PlankaHitSpot", {{0, 1, 0}});
        planks.setStatic(true);
        planks.add<BoxCollider>(Vec3(2, 0.1f, 2));
        // The trigger's top is at 1 + 0.35 = 1.35 and the solid top at 1 + 0.05 = 1.05, so a
        // falling body enters the trigger before it can land.
        planks.add<BoxCollider>(Vec3(2.6f, 0.7f, 2.6f)).setTrigger();
        planks.add<plankaHitSpot>();
    });
    // At x = -0.5 and 0.5 both boxes are over the planks, which reach from -1 to 1, and do not
    // touch each other.
    SceneObject& player = drop("Player", -0.5f);
    SceneObject& thrown = drop("Untagged", 0.5f);
    stage.run(1.5_s);
    EXPECT_LT(player.position().y, 0.5f);
    // A box 0.3 high resting on the top at 1.05 has its middle at 1.05 + 0.15 = 1.2.
    EXPECT_NEAR(thrown.position().y, 1.2f, 0.05f);
}

}  // namespace
}  // namespace house
