#include "antagonist/creatures/crow.h"
#include "antagonist/vorma.h"
#include "art/architecture/door_clips.h"
#include "house/car/sensors.h"
#include "house/use/companions.h"
#include "house/use/open_doors.h"
#include "platform/assets/sound_data.h"
#include "platform/physics/physics_body.h"
#include "player/items/inventory.h"
#include "support/stage.h"

namespace house {
namespace {

/// An eye at the origin that looks at one target. A second object stands for whatever the target works from afar.
class OpenAction : public testing::Test {
protected:
    OpenAction() {
        stage.add([&](Scene& scene) {
            SceneObject& eye = scene.create("Player");
            eye.add<AudioPlayer>();
            hands = eye.add<openDoors>();
            hands->doorRay = eye;
            hands->openDoorButton = scene.create("Button");
            button = eye.add<pressOpenDoor>();
            button->setEnabled(false);
            button->doorScriptHolder = eye;
            target = scene.create("Target", {{0, 0, 4.4f}});
            target->add<BoxCollider>();
            target->add<ClipAnimation>();
            far = scene.create("Far");
            far->add<ClipAnimation>();
            far->add<AudioPlayer>();
            hands->needCarkeyText = hands->garageportLockedText = scene.create("Hint");
            hands->needCarkeyText->setActive(false);
            hands->gameController = hands->vorma = hands->Crow = hands->carSensorFront = far;
            hands->giljotin = hands->secretDoor = hands->bastuSpak = hands->bastuSteam = hands->bokhylla = far;
            hands->garageportAnimHolder = far;
            hands->tavelspak = hands->bastuBom = target;
            hands->microSparks = hands->secretDoorTrigger = hands->noiceObjectBastu = scene.create("Switched");
            hands->microSparks->setActive(false);
            far->add<antagonist::EnemyAIVorma>().setEnabled(false);
            far->add<antagonist::CrowControl>().setEnabled(false);
            far->add<player::InventoryController>().setEnabled(false);
            far->add<carFrontSensor>().setEnabled(false);
            hands->microDoor = hands->giljotinLjud = hands->secretDoorButton = hands->garagePortSound =
                hands->bakluckaLocked = hands->brokenCarDoor = hands->switchOnOff = hands->bastuBomNer =
                    hands->bokhyllaLjud = hands->burDoor = hands->moveGaller = hands->doorLockedLjud =
                        SoundClip::of({});
        });
    }

    void lookAt(std::string_view tag) {
        target->setTag(tag);
        stage.frame();
    }
    void press() {
        button->TaskOnClick();
        stage.frame();
    }
    /// Whether a press plays that clip on `object`.
    bool pressPlays(SceneObject& object, const std::string& clip) {
        auto& clips = object.get<ClipAnimation>();
        if (!clips.hasClip(clip)) clips.addClip(clip, stage.scene().load(art::clips::stillness()));
        clips.stop();
        press();
        return clips.isPlaying(clip);
    }
    bool offered() const { return hands->openDoorButton->isOn(); }

    Stage stage;
    Ref<openDoors> hands;
    Ref<pressOpenDoor> button;
    Ref<SceneObject> target, far;
};

TEST_F(OpenAction, EachTagPlaysItsClipAndWhatIsUsedUpIsOfferedNoMore) {
    const struct {
        const char *tag, *clip;
        Ref<SceneObject> on;
        bool usedUp = false;
    } cases[] = {
        {"steeldoorLocked", "InnerdoorLocked", target},     {"smalldoorLocked", "SmallDoorLocked", target},
        {"vitrindoorRopen", "VitrindoorHallClose", target}, {"motorhuvClosed", "motorhuvOpen", target},
        {"prisondoorlocked", "prisondoorLocked", target},   {"microdoor", "MicroDoorOpen", target, true},
        {"giljotinspak", "giljotinOn", far, true},          {"secretdoorbutton", "SecretDoorOpenLittle", far, true},
        {"handskfack", "handskfackOpen", target, true},     {"tavelspak", "BookShelfMove", far, true},
        {"burdoor", "BurDoorOpen", target, true},           {"gallerhole", "GallerHole", target, true},
    };
    for (const auto& [tag, clip, on, usedUp] : cases) {
        lookAt("golv");
        EXPECT_FALSE(offered());
        lookAt(tag);
        EXPECT_TRUE(offered()) << tag;
        EXPECT_TRUE(pressPlays(*on, clip)) << tag;
        stage.frame();
        EXPECT_EQ(offered(), !usedUp) << tag;
    }
}

TEST_F(OpenAction, APressOutlastsAnUnknownTagButRattlesOnlyOnce) {
    lookAt("hammare");
    EXPECT_FALSE(pressPlays(*target, "InnerdoorLocked"));
    lookAt("innerdoorLocked");
    EXPECT_TRUE(target->get<ClipAnimation>().isPlaying());
    stage.run(1.5_s);
    EXPECT_FALSE(target->get<ClipAnimation>().isPlaying());
}

TEST_F(OpenAction, NothingIsOfferedOutOfReachOrToAPlayerWhoIsCaught) {
    lookAt("innerdoorClosed");
    hands->playerTaken = true;
    EXPECT_FALSE(pressPlays(*target, "InnerdoorOpen") || offered());
    hands->playerTaken = false;
    target->setPosition({0, 0, 4.6f});
    EXPECT_FALSE(pressPlays(*target, "InnerdoorOpen") || offered());
}

TEST_F(OpenAction, TheBootAndTheGaragePortHintUntilTheyAreUnlocked) {
    lookAt("bakluckaLocked");
    EXPECT_FALSE(pressPlays(*target, "bakluckaOpen"));
    stage.run(2.9_s);
    EXPECT_TRUE(hands->needCarkeyText->isOn());
    stage.run(0.2_s);
    EXPECT_FALSE(hands->needCarkeyText->isOn());
    far->get<player::InventoryController>().havecarKey = true;
    EXPECT_TRUE(pressPlays(*target, "bakluckaOpen"));

    lookAt("garageport");
    EXPECT_FALSE(pressPlays(*far, "garageportOpen"));
    EXPECT_TRUE(hands->garageportLockedText->isOn());
    hands->garageportLock = true;
    EXPECT_TRUE(pressPlays(*far, "garageportOpen"));
    EXPECT_TRUE(!target && far->get<carFrontSensor>().garagedoorOpen);
}

TEST_F(OpenAction, TheSaunasBarLocksAShutDoorOnHerUntilItIsRaised) {
    auto& her = far->get<antagonist::EnemyAIVorma>();
    her.vormaInBastu = true;
    hands->bastuDoor = far;
    hands->bastuDoorCarv = Ref(far->add<NavObstacle>(Vec3(1)));
    far->setTag("innerdoorOpen");
    lookAt("bastubomUppe");
    EXPECT_FALSE(pressPlays(*target, "BastuBomNer"));

    far->setTag("innerdoorClosed");
    EXPECT_TRUE(pressPlays(*target, "BastuBomNer"));
    EXPECT_TRUE(her.bastuBomNere && hands->bastuDoorCarv->carving() && hands->noiceObjectBastu->isOn());
    stage.run(1.1_s);
    EXPECT_EQ(far->tag(), "bastudoorLocked");
    EXPECT_FALSE(hands->noiceObjectBastu->isOn());

    EXPECT_TRUE(pressPlays(*target, "BastuBomUpp"));
    stage.run(1.1_s);
    EXPECT_FALSE(her.bastuBomNere || hands->bastuDoorCarv->carving());
    EXPECT_EQ(far->tag(), "innerdoorClosed");
    EXPECT_EQ(target->tag(), "bastubomUppe");
}

TEST_F(OpenAction, TheLooseCarDoorFallsAndIsClearedAway) {
    target->add<PhysicsBody>().setKinematic(true);
    target->add<destroyCarDoor>();
    lookAt("brokencardoor");
    press();
    stage.run(19.8_s);
    EXPECT_LT(target->position().y, -1);
    stage.run(0.3_s);
    EXPECT_FALSE(target);
}

}  // namespace
}  // namespace house
