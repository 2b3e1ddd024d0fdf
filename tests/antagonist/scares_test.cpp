/*
 * Checks when the scares start, how long they last and how they end, on two levels. Small stages
 * put the player or another tagged mover straight into a trigger volume and step game time, so
 * expected moments can be added up from the runs. The fixture with the whole game walks a pilot
 * through the rooms instead, while a hook after his frames counts how long named objects are
 * active and how many voices sound. Objects that remove themselves are held through Ref, which
 * tests false once its target is gone.
 */
#include "art/sounds/scares.h"
#include <map>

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
    // The collider reaches 0.4 around the given point. The body is kinematic, so gravity and
    // collisions do not shift it and it stays where setPosition puts it.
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
            // With the mover's own 0.4, centres may be up to 2.4 apart. Standing at {1.5, 1.2, 0}
            // is about 1.9 away and sets it off; {0, 1, 10} is about 10 away.
            figure.add<SphereCollider>(2.0f).setTrigger();
            mannequin = figure.add<manikinMove>();
        });
        frame();
    }

    void walkIn(Vec3 at) {
        // He is set down there without crossing the space between. The 0.1 s lets the volume
        // notice him and counts toward the times added up in the tests.
        player->setPosition(at);
        run(0.1_s);
    }
    void walkOut() { walkIn({0, 1, 10}); }
    // For unit vectors a dot product above 0.95 means within about 18 degrees of that direction.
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
    // Brings the time since he first came to 4.4 s: 0.1, 2, 0.1 and 2.2.
    stage.run(2.2_s);
    stage.walkIn({0, 1, -1.5f});
    EXPECT_EQ(stage.creaks(), 0) << "the creak plays once for its life";
    // Time goes from 4.5 s to 5.3 s, across the end of the 5 s turn. That left it about half a
    // second to come round from facing right, too little to reach him behind it.
    stage.run(0.8_s);
    EXPECT_FALSE(stage.mannequin->startStopMoving);
    const Vec3 stopped = stage.mannequin->self().forward();
    EXPECT_FALSE(stage.faces(axis::back));
    // He is still inside the volume here: staying there does not start another turn, a new entry
    // does.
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
    // The second entry comes about 2.1 s after the first reading. A countdown restarted by it
    // would end near 37 s, still within this wait, and then fail the check on 35.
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
    // The holder goes when its trigger is set off, so a live reference shows that his 0.5 s inside
    // used nothing up.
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
    // Until now he has stood where the first holder was. That volume went with its burst, so the
    // second one has to bring them back.
    stage.player->setPosition({20, 0, 0});
    stage.frame();
    EXPECT_TRUE(stage.bats->isActive());
    EXPECT_TRUE(isNear(stage.firstBat(), roost, 0.3f)) << "out of the roost again";
    EXPECT_FALSE(stage.byPlayer);
    // Runs of 1.9 s and 0.2 s put the two checks on either side of the 2 s mark, counted afresh
    // from this burst and not from the first.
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
    // The second pass raises faceReady again and expects no showing, because the face has been
    // spent by then.
    for (const int flashes : {1, 0}) {
        keeper->faceReady = true;
        int framesShown = 0;
        // The count is taken before the frame is stepped, so the first reading precedes any answer
        // to faceReady. Frames shown times frame length must come to between 0.08 and 0.12 s in
        // the first pass.
        for (int frame = 0; frame < 30; ++frame, stage.frame()) framesShown += face->isActive();
        EXPECT_NEAR(float(framesShown) * stage.frameLength, 0.1f * float(flashes), 0.02f);
        EXPECT_TRUE(keeper->faceNot);
    }
}

using scenes::RoomId;

/// The real house, played by touches. `watch` records what a scare showed and sounded while the pilot walked.
class HouseScares : public testing::Test {
protected:
    HouseScares() {
        game.pilot.afterFrame = [this] {
            for (auto& [name, seen] : shown) {
                const SceneObject* object = game.scene().findByName(name);
                if (!object || !object->isActive()) continue;
                // The count is raised as it is tested, so the time is noted on the first frame of
                // showing; a later showing adds frames but leaves that time alone.
                if (seen++ == 0) firstSeen[name] = game.clock().gameTime();
            }
            // Keeps the highest number sounding at one moment, not the number of plays: a sound
            // that lasts 60 frames reads 1, and two that overlap read 2.
            for (auto& [sound, heard] : sounded) heard = std::max(heard, timesSounding(game, sound));
        };
    }

    const scenes::Room& room(RoomId id) const { return game.parts().house.building.room(id); }
    void watch(std::string_view name) { shown.emplace_back(std::string(name), 0); }
    void listen(const SoundRecipe& sound) { sounded.emplace_back(sound, 0); }
    int framesShown(std::string_view name) const {
        // The name must have been passed to watch first, as the iterator is used without a check
        // for the end.
        return std::ranges::find(shown, name, &std::pair<std::string, int>::first)->second;
    }
    int heard(const SoundRecipe& sound) const {
        return std::ranges::find(sounded, sound.name, [](const auto& pair) { return pair.first.name; })->second;
    }
    Vec3 eye() const { return game.pilot.eye(); }
    /// How far from the middle of his view that point lies.
    float degreesFromView(Vec3 point) {
        const SceneObject& camera = game.scene().named(names::mainCamera);
        // 0 is the middle of his view, 90 is out to the side and 180 is directly behind him.
        return glm::degrees(std::acos(glm::dot(camera.forward(), glm::normalize(point - camera.position()))));
    }

    Game game;
    std::vector<std::pair<std::string, int>> shown;
    std::map<std::string, double> firstSeen;
    std::vector<std::pair<SoundRecipe, int>> sounded;
};

TEST_F(HouseScares, InTheLoftTheMannequinTurnsToWatchHimAndTheBoardHeStepsOnLetsTheBatsOut) {
    const scenes::Room& loft = room(RoomId::lumberLoft);
    SceneObject& mannequin = game.scene().named("TurningManikin");
    game.standAt(loft.toWorld({16, 0, 14}));
    ASSERT_EQ(game.room(), RoomId::landing);
    watch("Bats");
    listen(art::sounds::mannequinTurns());
    listen(art::sounds::boardSprings());
    listen(art::sounds::batsBurst());

    // Where in his view each one starts: a scare behind his shoulder is only a noise.
    float mannequinOffView = -1, batsOffView = -1;
    // The fixture's hook is copied here and called from the new one. Without that call the counts
    // behind framesShown and heard would stay at 0.
    const auto watching = game.pilot.afterFrame;
    game.pilot.afterFrame = [&] {
        watching();
        // A negative value means not started yet, since an angle is at least 0. Once it is set,
        // the condition ends at its first half, so the figure is not read again after it has
        // removed itself.
        if (mannequinOffView < 0 && mannequin.get<manikinMove>().startStopMoving) {
            mannequinOffView = degreesFromView(mannequin.position() + axis::up * 2.6f);
        }
        const SceneObject& bats = game.scene().named("Bats");
        if (batsOffView < 0 && bats.isActive()) batsOffView = degreesFromView(bats.position());
    };

    ASSERT_TRUE(game.pilot.walkTo(loft.toWorld({9.5f, 0, 14.5f})));
    EXPECT_EQ(heard(art::sounds::mannequinTurns()), 1);
    EXPECT_LT(mannequinOffView, 35) << "he sees it begin to turn as he steps in";
    game.pilot.wait(2.5f);
    Vec3 toHim = game.pilot.feet() - mannequin.position();
    toHim.y = 0;
    EXPECT_GT(glm::dot(mannequin.forward(), glm::normalize(toHim)), 0.95f) << "it has turned round to him";
    // Read 2.5 s after he reached his place. The 35 s run from his entry into the volume, hence
    // the 32.5 s expected below, with 1.5 s of tolerance for the steps between entry and arrival.
    const double turned = game.clock().gameTime();

    ASSERT_TRUE(game.pilot.walkTo(loft.toWorld({7, 0, 16.7f})));
    EXPECT_EQ(heard(art::sounds::boardSprings()), 1);
    EXPECT_FALSE(game.scene().findByName("BatsTrigger")) << "the board that sprang up let them out";
    EXPECT_LT(batsOffView, 35) << "they burst out ahead of him, not over his head";
    game.pilot.wait(2.5f);
    ASSERT_TRUE(game.pilot.walkTo(loft.toWorld({6.5f, 0, 18.2f})));
    game.pilot.wait(2.5f);
    // A second burst set off by his last steps would have finished during the wait before this,
    // bringing the sum to about 4 s.
    EXPECT_NEAR(float(framesShown("Bats")) * game.pilot.frameLength, 2, 0.1f) << "once, though he walked on under them";
    EXPECT_EQ(heard(art::sounds::batsBurst()), 1);
    const SceneObject& board = game.scene().named("LooseBoard");
    EXPECT_LT(board.position().y - loft.toWorld({}).y, 0.3f) << "it has fallen back on the floor";

    EXPECT_TRUE(game.pilot.waitUntil([&] { return !game.scene().findByName("TurningManikin"); }, 36));
    EXPECT_NEAR(game.clock().gameTime() - turned, 35 - 2.5f, 1.5f);
    EXPECT_EQ(game.scene().unsetReferences(), std::vector<std::string>{});
}

TEST_F(HouseScares, TheSkullDropsAheadOfHimInTheTunnelAndHerHeadFliesAtHimInTheOldHall) {
    const scenes::Room &tunnel = room(RoomId::drainTunnel), &hall = room(RoomId::oldHall);
    const Ref<SceneObject> skull = game.scene().named("Skull"), head = game.scene().named("MomFlyingHead");
    game.standAt(tunnel.toWorld({2.5f, 0, 3}));
    listen(art::sounds::skullSplashes());
    listen(art::sounds::headFliesAtHim());
    watch("MomHeadStarter");
    watch("MomFlyingHead");

    Vec3 whenItFell{0};
    const auto watching = game.pilot.afterFrame;
    game.pilot.afterFrame = [&] {
        watching();
        // The skull hangs as a kinematic body, so the first frame without that flag is the start
        // of the drop. His feet are noted then because he has walked on by the time it is checked.
        if (whenItFell == Vec3(0) && !skull->get<PhysicsBody>().isKinematic()) whenItFell = game.pilot.feet();
    };
    ASSERT_TRUE(game.pilot.walkTo(tunnel.toWorld({2.5f, 0, 19})));
    game.pilot.wait(1);
    ASSERT_NE(whenItFell, Vec3(0));
    const Vec3 landed = skull->position();
    EXPECT_LT(landed.y - tunnel.toWorld({}).y, 0.4f);
    EXPECT_LT(glm::distance(Vec2(landed.x, landed.z), Vec2(whenItFell.x, whenItFell.z)), 7);
    EXPECT_GT(landed.z, whenItFell.z) << "ahead of him, not behind";
    EXPECT_EQ(heard(art::sounds::skullSplashes()), 1);

    // Into the old hall: 5 s later her head comes at his face out of the dark, and is gone.
    ASSERT_TRUE(game.pilot.walkTo(hall.toWorld({6, 0, 4.5f})));
    ASSERT_TRUE(game.pilot.waitUntil([&] { return head && head->isActive(); }, 6));
    EXPECT_NEAR(firstSeen["MomFlyingHead"] - firstSeen["MomHeadStarter"], 5, 0.05f);
    const float from = glm::distance(head->position(), eye());
    game.pilot.wait(0.9f);
    ASSERT_TRUE(head);
    // The stricter of two limits applies: from 3 away it must come within 1.2, from 5 away within
    // 1.5. This is taken 0.9 s into its flight, with 0.3 s more allowed for it to vanish.
    EXPECT_LT(glm::distance(head->position(), eye()), std::min(from * 0.4f, 1.5f));
    EXPECT_TRUE(game.pilot.waitUntil([&] { return !head; }, 0.3f));
    EXPECT_EQ(heard(art::sounds::headFliesAtHim()), 1);
}

TEST_F(HouseScares, TheFallenSkullFloatsUpFaceFirstAndTurnedTowardHimWhicheverWayHeCame) {
    const scenes::Room& tunnel = room(RoomId::drainTunnel);
    const Ref<SceneObject> skull = game.scene().named("Skull");
    const Vec3 start = skull->position();
    game.standAt(tunnel.toWorld({2.5f, 0, 20}));
    ASSERT_TRUE(game.pilot.walkTo(tunnel.toWorld({2.5f, 0, 15.5f})));
    game.pilot.wait(3);
    ASSERT_NE(skull->position(), start);
    // It bobs at the surface, looking up at the vault and north, the way he came.
    EXPECT_NEAR(skull->position().y - tunnel.toWorld({}).y, 0.18f, 0.03f);
    // Above 0.7 is within about 45 degrees of straight up. The z part then shows the side it leans
    // to, and positive is where he came from.
    EXPECT_GT(skull->forward().y, 0.7f);
    EXPECT_GT(skull->forward().z, 0.2f);
    // The body is kinematic again, unlike during the fall, so physics no longer moves it.
    EXPECT_TRUE(skull->get<PhysicsBody>().isKinematic());
}

TEST_F(HouseScares, HerFaceShowsAtTheGalleryWindowForATenthOfASecondAsHeWalksTowardIt) {
    const scenes::Room& gallery = room(RoomId::gallery);
    game.standAt(gallery.toWorld({9, 0, -2.5f}));
    ASSERT_EQ(game.room(), RoomId::corridor);
    watch("MomFaceScare");
    listen(art::sounds::faceFlashes());

    ASSERT_TRUE(game.pilot.walkTo(gallery.toWorld({6.5f, 0, 14.5f})));
    game.pilot.wait(1);
    // Whole frames are counted, so the sum may miss 0.1 s slightly; the tolerance takes that in.
    EXPECT_NEAR(float(framesShown("MomFaceScare")) * game.pilot.frameLength, 0.1f, 0.04f);
    EXPECT_EQ(heard(art::sounds::faceFlashes()), 1);
}

}  // namespace
