#include "art/sounds/scares.h"
#include "antagonist/scares/bats.h"
#include "antagonist/scares/faces.h"
#include "antagonist/scares/mannequin.h"
#include "art/sounds/stings.h"
#include "daycycle/sound/sound_bank.h"
#include "platform/core/files.h"
#include "platform/physics/physics_body.h"
#include "playing/game.h"
#include "scenes/house/wiring/bats.h"

using namespace antagonist;
using namespace common;

namespace {

/// Something that sets off trigger volumes wherever the test puts it.
SceneObject& addMover(Scene& scene, std::string_view name, std::string_view tag, Vec3 at) {
    SceneObject& mover = scene.create(name, {at});
    mover.setTag(tag);
    mover.add<SphereCollider>(0.4f);
    mover.add<PhysicsBody>().setKinematic(true);
    return mover;
}

/// A mannequin that faces +z, with a volume of radius 2 about it, the sound bank and the player far off.
class MannequinStage : public Stage {
public:
    MannequinStage() {
        add([this](Scene& scene) {
            player = addMover(scene, names::player, tags::player, {0, 1, 10});
            scene.create(names::soundBank).add<daycycle::soundEffects>().manakin =
                scene.load(art::sounds::mannequinTurns());
            scene.create(names::gameController);
            SceneObject& figure = scene.create("TurningManikin");
            figure.add<SphereCollider>(2.0f).setTrigger();
            mannequin = figure.add<manikinMove>();
        });
        frame();
    }

    void walkIn(Vec3 at) {
        player->setPosition(at);
        run(0.1_s);
    }
    void walkOut() { walkIn({0, 1, 10}); }
    bool faces(Vec3 direction) const { return glm::dot(mannequin->self().forward(), direction) > 0.95f; }
    int creaks() { return timesSounding(*this, art::sounds::mannequinTurns()); }

    Ref<SceneObject> player;
    Ref<manikinMove> mannequin;
};

TEST(TurningMannequin, TurnsOnlyAboutItsUprightToFaceHimForFiveSecondsAndCreaksOnce) {
    MannequinStage stage;
    stage.walkIn({1.5f, 1.2f, 0});
    EXPECT_TRUE(stage.mannequin->startStopMoving);
    EXPECT_EQ(stage.creaks(), 1);
    stage.run(2_s);
    EXPECT_TRUE(stage.faces(axis::right));
    EXPECT_EQ(stage.mannequin->self().forward().y, 0) << "his head is above its own, but it does not look up";

    // He goes round behind it just before its turn is up: it stops where it is, 5 s after he first came.
    stage.walkOut();
    stage.run(2.2_s);
    stage.walkIn({0, 1, -1.5f});
    EXPECT_EQ(stage.creaks(), 0) << "the creak plays once for its life";
    stage.run(0.8_s);
    EXPECT_FALSE(stage.mannequin->startStopMoving);
    const Vec3 stopped = stage.mannequin->self().forward();
    EXPECT_FALSE(stage.faces(axis::back));
    stage.run(1_s);
    EXPECT_TRUE(isNear(stage.mannequin->self().forward(), stopped));

    // A walk in after that turns it again, without a sound.
    stage.walkOut();
    stage.walkIn({-1.5f, 1, 0});
    stage.run(3_s);
    EXPECT_TRUE(stage.faces(axis::left));
    EXPECT_EQ(stage.creaks(), 0);
}

TEST(TurningMannequin, IsGone35SecondsAfterHeFirstCameWhateverCameAfter) {
    MannequinStage stage;
    stage.walkIn({1.5f, 1, 0});
    const double first = stage.clock().gameTime();
    stage.walkOut();
    stage.run(2_s);
    stage.walkIn({1.5f, 1, 0});
    EXPECT_TRUE(stage.runUntil([&] { return !stage.mannequin; }, 36_s));
    EXPECT_NEAR(stage.clock().gameTime() - first, 35, 0.12f);
}

/// A real flock, a volume that only something tagged "floor" sets off and one that only the player does.
class BatsStage : public Stage {
public:
    BatsStage() : Stage({.bakedFolder = bakedFolderBesideProgram()}) {
        add([this](Scene& scene) {
            bats = scenes::addBats(scene, {{0, 4, 0}}, "Bats");
            for (const float x : {10.0f, 20.0f}) {
                SceneObject& holder = scene.create("Holder", {{x, 0, 0}});
                holder.add<BoxCollider>(Vec3(2)).setTrigger();
                if (x == 10) {
                    byBoard = holder.add<TriggerBats>();
                    byBoard->bats = bats;
                    byBoard->triggerHolder = holder;
                } else {
                    byPlayer = holder.add<resetFloorTrigger>();
                    byPlayer->bats = bats;
                    byPlayer->triggerHolder = holder;
                }
            }
            player = addMover(scene, names::player, tags::player, {0, 0, 30});
            board = addMover(scene, "LooseBoard", batsFloorTag, {0, 0, 40});
        });
        frame();
    }

    Vec3 firstBat() const { return bats->children().front()->position(); }

    Ref<SceneObject> bats, player, board;
    Ref<TriggerBats> byBoard;
    Ref<resetFloorTrigger> byPlayer;
};

TEST(Bats, BurstOutOfTheirRoostEachTimeTheyAreSetOffAndAreHidden2sLater) {
    BatsStage stage;
    const Vec3 roost = stage.firstBat();
    EXPECT_FALSE(stage.bats->isActive());

    stage.player->setPosition({10, 0, 0});
    stage.run(0.5_s);
    EXPECT_FALSE(stage.bats->isActive()) << "the board's volume takes no notice of him";
    ASSERT_TRUE(stage.byBoard);

    stage.board->setPosition({10, 0, 0});
    stage.frame();
    const double shown = stage.clock().gameTime();
    EXPECT_TRUE(stage.bats->isActive());
    EXPECT_EQ(timesSounding(stage, art::sounds::batsBurst()), 1);
    stage.run(1_s);
    EXPECT_GT(glm::distance(stage.firstBat(), roost), 2) << "they fly";
    EXPECT_GT(stage.firstBat().z, 2) << "along the flock's forward axis";
    EXPECT_FALSE(stage.byBoard) << "gone with its holder";
    EXPECT_TRUE(stage.runUntil([&] { return !stage.bats->isActive(); }, 1.1_s));
    EXPECT_NEAR(stage.clock().gameTime() - shown, 2, 0.05f);

    stage.run(3_s);
    EXPECT_FALSE(stage.bats->isActive()) << "nothing brings them back but a trigger";
    stage.player->setPosition({20, 0, 0});
    stage.frame();
    EXPECT_TRUE(stage.bats->isActive());
    EXPECT_TRUE(isNear(stage.firstBat(), roost, 0.3f)) << "out of the roost again";
    EXPECT_FALSE(stage.byPlayer);
    stage.run(1.9_s);
    EXPECT_TRUE(stage.bats->isActive());
    stage.run(0.2_s);
    EXPECT_FALSE(stage.bats->isActive());
}

TEST(MomHead, FlashesHerFaceForATenthOfASecondOnce) {
    Stage stage;
    auto [keeper, face] = stage.add([](Scene& scene) {
        SceneObject& shown = scene.create("MomFaceScare");
        shown.setActive(false);
        MomHead& head = scene.create("MomHead").add<MomHead>();
        head.momFaceScare = shown;
        return std::pair{Ref(head), Ref(shown)};
    });
    for (const int flashes : {1, 0}) {
        keeper->faceReady = true;
        int framesShown = 0;
        for (int frame = 0; frame < 30; ++frame, stage.frame()) framesShown += face->isActive();
        EXPECT_NEAR(float(framesShown) * stage.frameLength, 0.1f * float(flashes), 0.02f);
        EXPECT_TRUE(keeper->faceNot);
    }
}

}  // namespace
