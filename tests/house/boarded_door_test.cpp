#include "house/doors/boarded_door.h"

#include "house/doors/motions.h"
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
            for (Ref<SceneObject>* picture : {&keeper.handleBild, &keeper.ironKlumpBild, &keeper.crowbarBild}) {
                *picture = scene.create("Bild");
                (*picture)->add<UiRect>().placement.anchor = {0.5f, 0.3f};
            }
            keeper.plankaDoorHolder = scene.create("BoardedDoor");
            keeper.plankaDoorHolder->setTag("boarded");
            return keeper;
        });
        stage.frame();
    }
    static Vec2 anchor(const SceneObject& picture) { return picture.get<UiRect>().placement.anchor; }

    Stage stage;
    haveObjects* have = nullptr;
};

TEST_F(BoardedDoor, ThePicturesStandApartOnlyWhileBothThingsAreThere) {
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
    EXPECT_EQ(have->plankaDoorHolder->tag(), "boarded");
    EXPECT_TRUE(have->crowbarBild->isActive());

    have->brakedPlanka2 = true;
    stage.frame();
    EXPECT_EQ(have->plankaDoorHolder->tag(), motions::oldDoor.closedTag);
    EXPECT_FALSE(have->crowbarBild->isActive());

    // Opened later, it keeps the tag that the door gives it.
    have->plankaDoorHolder->setTag(motions::oldDoor.openTag);
    have->crowbarBild->setActive(true);
    stage.run(0.1_s);
    EXPECT_EQ(have->plankaDoorHolder->tag(), motions::oldDoor.openTag);
    EXPECT_TRUE(have->crowbarBild->isActive());
}

}  // namespace
}  // namespace house
