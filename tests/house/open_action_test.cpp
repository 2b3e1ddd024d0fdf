/*
 * Drives the openDoors script in two settings. On a bare stage, lookAt() changes the target's tag
 * and press() calls the button's handler, each followed by a frame, after which the tests read
 * which clip plays, whether the button is on and which flags changed. In the real house, each case
 * finds a spot where one cabinet leaf hides another object from the door ray, taps once and counts
 * the moves of both. Both settings use tags as the state of a thing, so the order of tag change,
 * frame and check matters.
 */
#include "antagonist/creatures/crow.h"
#include "antagonist/vorma.h"
#include "art/architecture/door_clips.h"
#include "house/car/sensors.h"
#include "house/doors/cabinet_watchers.h"
#include "house/use/companions.h"
#include "house/use/open_doors.h"
#include "platform/assets/sound_data.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics_body.h"
#include "player/items/inventory.h"
#include "playing/game.h"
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
            // press() calls TaskOnClick itself, so the handler is reached although the component
            // is disabled.
            button->setEnabled(false);
            button->doorScriptHolder = eye;
            // At 4.4 the target is within reach and at 4.6, where a later test moves it, it is
            // not, so this distance leaves little room for change.
            target = scene.create("Target", {{0, 0, 4.4f}});
            target->add<BoxCollider>();
            target->add<ClipAnimation>();
            far = scene.create("Far");
            far->add<ClipAnimation>();
            far->add<AudioPlayer>();
            // Both hints are one object, so a test can tell that a hint shows but not which of the
            // two.
            hands->needCarkeyText = hands->garageportLockedText = scene.create("Hint");
            hands->needCarkeyText->setActive(false);
            // One object plays every distant part, so a clip found on it proves that something
            // other than the target was moved.
            hands->gameController = hands->vorma = hands->Crow = hands->carSensorFront = far;
            hands->giljotin = hands->secretDoor = hands->bastuSpak = hands->bastuSteam = hands->bokhylla = far;
            hands->garageportAnimHolder = far;
            // These two are worked where they are looked at, so they must be the target itself.
            hands->tavelspak = hands->bastuBom = target;
            hands->microSparks = hands->secretDoorTrigger = hands->noiceObjectBastu = scene.create("Switched");
            hands->microSparks->setActive(false);
            // The four scripts are disabled to keep their own updates out of the way; the tests
            // still read and set their fields, such as havecarKey and garagedoorOpen.
            far->add<antagonist::EnemyAIVorma>().setEnabled(false);
            far->add<antagonist::CrowControl>().setEnabled(false);
            far->add<player::InventoryController>().setEnabled(false);
            far->add<carFrontSensor>().setEnabled(false);
            // All the sounds share one clip made from empty data, because the tests on this stage
            // check animations, tags and flags, not what is heard.
            hands->microDoor = hands->giljotinLjud = hands->secretDoorButton = hands->garagePortSound =
                hands->bakluckaLocked = hands->brokenCarDoor = hands->switchOnOff = hands->bastuBomNer =
                    hands->bokhyllaLjud = hands->burDoor = hands->moveGaller = hands->doorLockedLjud =
                        SoundClip::of({});
        });
    }

    // The target stays straight ahead; what changes is what it claims to be, and the frame lets
    // the script notice the new tag before anything is checked.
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
        // A still clip is added under the wanted name if it is missing, so the test needs no real
        // door animation. The added clip stays on the object for later checks in the same test.
        auto& clips = object.get<ClipAnimation>();
        if (!clips.hasClip(clip)) clips.addClip(clip, stage.scene().load(art::clips::stillness()));
        // Without this, a clip still playing from an earlier press would count as started by this
        // one.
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
        // True where the press takes the offer away for good, as with microdoor; a locked door
        // such as steeldoorLocked can be tried again.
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
        // Looking at an unrelated tag first takes the button away, so that the offer seen next is
        // owed to the tag under test and not left over from the last row.
        lookAt("golv");
        EXPECT_FALSE(offered());
        lookAt(tag);
        EXPECT_TRUE(offered()) << tag;
        EXPECT_TRUE(pressPlays(*on, clip)) << tag;
        // One more frame lets the script look again after the press. For giljotinspak the clip
        // plays on the far object and the button is then gone; for smalldoorLocked it is still
        // there.
        stage.frame();
        EXPECT_EQ(offered(), !usedUp) << tag;
    }
}

TEST_F(OpenAction, APressOutlastsAnUnknownTagButRattlesOnlyOnce) {
    lookAt("hammare");
    // Nothing plays for this tag, but the press stays pending. The call also adds the
    // InnerdoorLocked clip to the target, which the next check needs.
    EXPECT_FALSE(pressPlays(*target, "InnerdoorLocked"));
    // No second press is made here: the pending one is spent on the locked door as soon as its tag
    // is seen.
    lookAt("innerdoorLocked");
    EXPECT_TRUE(target->get<ClipAnimation>().isPlaying());
    stage.run(1.5_s);
    // Had the press remained pending after the rattle, the clip would have been started again and
    // still be playing.
    EXPECT_FALSE(target->get<ClipAnimation>().isPlaying());
}

TEST_F(OpenAction, NothingIsOfferedOutOfReachOrToAPlayerWhoIsCaught) {
    lookAt("innerdoorClosed");
    hands->playerTaken = true;
    // The press comes first because its frame brings the button up to date; offered() is then read
    // after that frame.
    EXPECT_FALSE(pressPlays(*target, "InnerdoorOpen") || offered());
    hands->playerTaken = false;
    target->setPosition({0, 0, 4.6f});
    EXPECT_FALSE(pressPlays(*target, "InnerdoorOpen") || offered());
}

TEST_F(OpenAction, TheBootAndTheGaragePortHintUntilTheyAreUnlocked) {
    lookAt("bakluckaLocked");
    EXPECT_FALSE(pressPlays(*target, "bakluckaOpen"));
    // The hint stays for about 3 seconds: it is still on after 2.9 and gone after 3.1.
    stage.run(2.9_s);
    EXPECT_TRUE(hands->needCarkeyText->isOn());
    stage.run(0.2_s);
    EXPECT_FALSE(hands->needCarkeyText->isOn());
    far->get<player::InventoryController>().havecarKey = true;
    EXPECT_TRUE(pressPlays(*target, "bakluckaOpen"));

    lookAt("garageport");
    EXPECT_FALSE(pressPlays(*far, "garageportOpen"));
    EXPECT_TRUE(hands->garageportLockedText->isOn());
    // The port opens when this is true, so here the flag means that the lock has been undone.
    hands->garageportLock = true;
    EXPECT_TRUE(pressPlays(*far, "garageportOpen"));
    // Opening the port destroys the object that was looked at, so the target can't be used after
    // this.
    EXPECT_TRUE(!target && far->get<carFrontSensor>().garagedoorOpen);
}

TEST_F(OpenAction, TheSaunasBarLocksAShutDoorOnHerUntilItIsRaised) {
    auto& her = far->get<antagonist::EnemyAIVorma>();
    her.vormaInBastu = true;
    // The far object doubles as the sauna door, and its tag tells the bar whether that door is
    // open or shut.
    hands->bastuDoor = far;
    hands->bastuDoorCarv = Ref(far->add<NavObstacle>(Vec3(1)));
    far->setTag("innerdoorOpen");
    lookAt("bastubomUppe");
    EXPECT_FALSE(pressPlays(*target, "BastuBomNer"));

    far->setTag("innerdoorClosed");
    EXPECT_TRUE(pressPlays(*target, "BastuBomNer"));
    // These three change with the press itself, while the door's tag changes only later, once the
    // bar has come down.
    EXPECT_TRUE(her.bastuBomNere && hands->bastuDoorCarv->carving() && hands->noiceObjectBastu->isOn());
    stage.run(1.1_s);
    EXPECT_EQ(far->tag(), "bastudoorLocked");
    EXPECT_FALSE(hands->noiceObjectBastu->isOn());

    // There is no lookAt() before this press: lowering the bar must have given the target a tag
    // that now offers to raise it.
    EXPECT_TRUE(pressPlays(*target, "BastuBomUpp"));
    stage.run(1.1_s);
    EXPECT_FALSE(her.bastuBomNere || hands->bastuDoorCarv->carving());
    EXPECT_EQ(far->tag(), "innerdoorClosed");
    EXPECT_EQ(target->tag(), "bastubomUppe");
}

TEST_F(OpenAction, TheLooseCarDoorFallsAndIsClearedAway) {
    // Kinematic, the door hangs in place until the press. Nothing is put beneath it, so once
    // released it keeps falling past -1.
    target->add<PhysicsBody>().setKinematic(true);
    target->add<destroyCarDoor>();
    lookAt("brokencardoor");
    press();
    stage.run(19.8_s);
    EXPECT_LT(target->position().y, -1);
    // This passes 20 seconds in total, after which the door is destroyed and its Ref turns false.
    stage.run(0.3_s);
    EXPECT_FALSE(target);
}

/// One tap on an open leaf, which lets the door ray through to something else that it could act on once the leaf moves.
struct Tap {
    const char* what;
    SceneObject& tapped;
    const SceneObject& behind;
    // Leaves to open before the tap; the tapped one is always among them, so the tap should shut
    // it.
    std::vector<SceneObject*> openFirst;
};

/// The real house, in the layout that lays the spark plug in the hall's glass cabinet.
class Cabinets : public Game {
public:
    Cabinets() : Game({{common::keys::difficulty, int(common::Difficulty::practice)}, {common::keys::itemLayout, 5}}) {}

    // The entries refer to objects in this house's scene, so a list must not be used with another
    // house or outlive its own.
    std::vector<Tap> taps() {
        SceneObject& hallLeft = leaf<openCloseVitrindoorL>();
        SceneObject& hallRight = leaf<openCloseVitrindoorR>();
        SceneObject& diningLeft = leaf<openCloseVitrindoorVRL>();
        SceneObject& diningRight = leaf<openCloseVitrindoorVRR>();
        SceneObject& wardrobe = *parts().house.upper.wardrobes[1].mover;
        const auto& chest = parts().house.upper.chestDrawers[1];
        return {
            {"the hall cabinet's left leaf, before the spark plug",
             hallLeft,
             *scene().findAllByTag("sparkplug").at(0),
             {&hallLeft}},
            {"the hall cabinet's left leaf, before the right one", hallLeft, hallRight, {&hallLeft, &hallRight}},
            {"the hall cabinet's right leaf, before the left one", hallRight, hallLeft, {&hallLeft, &hallRight}},
            {"the dining cabinet's left leaf, before the right one",
             diningLeft,
             diningRight,
             {&diningLeft, &diningRight}},
            {"the dining cabinet's right leaf, before the left one",
             diningRight,
             diningLeft,
             {&diningLeft, &diningRight}},
            {"bedroom 2's wardrobe, before the chest's upper drawer", wardrobe, *chest[0].mover, {&wardrobe}},
            {"bedroom 2's wardrobe, before the chest's lower drawer", wardrobe, *chest[1].mover, {&wardrobe}},
        };
    }

    /// Stands him where his door ray meets `leaf` and, were the leaf not there, `behind`, and looks that way.
    [[nodiscard]] bool lookThrough(SceneObject& leaf, const SceneObject& behind) {
        const Vec3 aim = behind.get<Collider>().bounds().centre();
        // Rounds down to the storey that the object is on, with half a unit of slack for things
        // that sit slightly below floor level. If a storey were 3 high, a centre at 2.8 would give
        // 3.3 / 3, rounded down to 1, and so a floor at 3.
        const float floor = std::floor((aim.y + 0.5f) / scenes::storey) * scenes::storey;
        const float eyeHeight = pilot.eye().y - pilot.feet().y;
        // Gives the first object on the way to the aim point, using the script's own layer mask so
        // that both see the same things.
        const auto meets = [&](Vec3 eye) -> const SceneObject* {
            const auto hit = physics().raycast(eye, glm::normalize(aim - eye), 4, hands().layerMask);
            return hit ? &hit->collider->self() : nullptr;
        };
        // Tries rings around the object from near to far, with 72 directions in each, and takes
        // the first spot that passes every check.
        for (float radius = 1; radius < 3.6f; radius += 0.2f) {
            for (float yaw = 0; yaw < 360; yaw += 5) {
                const Vec3 around = Vec3(aim.x, floor, aim.z) + aroundAxis(axis::up, yaw) * axis::forward * radius;
                const auto feet = navigation().sample(around, 0.35f);
                // The nearest walkable point may belong to another level, such as a stair, so a
                // height more than 0.3 off the floor is refused.
                if (!feet || std::abs(feet->y - floor) > 0.3f || meets(*feet + axis::up * eyeHeight) != &leaf) continue;
                auto& solid = leaf.get<Collider>();
                // With the leaf's collider off, the same ray shows what lies behind it. The
                // collider must be on again before the next candidate is tried, or the leaf would
                // stay open to rays.
                solid.setEnabled(false);
                const bool beyond = meets(*feet + axis::up * eyeHeight) == &behind;
                solid.setEnabled(true);
                if (!beyond) continue;
                standAt(*feet);
                // The candidate used a computed eye position, so the ray is checked once more from
                // where the player really stands; if it misses the leaf, the search goes on.
                if (pilot.lookAt(aim) && meets(hands().doorRay->position()) == &leaf) return true;
            }
        }
        return false;
    }

    /// Taps the open button once and lets `seconds` pass, counting how many moves each of `watched` begins.
    std::vector<int> movesAfterATap(const std::vector<const SceneObject*>& watched, float seconds) {
        std::vector<int> moves(watched.size());
        std::vector<std::string> was;
        for (const SceneObject* object : watched) was.push_back(object->tag());
        pilot.afterFrame = [&] {
            for (std::size_t i = 0; i < watched.size(); ++i) {
                const std::string& tag = watched[i]->tag();
                // A leaf has no tag while it moves, so going from tagged to untagged marks the
                // start of one move. Closing once gives 1; closing and opening again gives 2.
                if (tag == untagged && was[i] != untagged) ++moves[i];
                was[i] = tag;
            }
        };
        EXPECT_TRUE(pilot.press("UseButton"));
        pilot.wait(seconds);
        // The callback refers to local variables of this function and must be removed before they
        // go out of scope.
        pilot.afterFrame = nullptr;
        return moves;
    }

private:
    template <class Watching>
    SceneObject& leaf() {
        return scene().all<Watching>().at(0)->self();
    }
    openDoors& hands() const { return parts().player.body->get<openDoors>(); }
};

TEST(OneTap, MovesOneLeafOnceThoughTheRayPassesThroughItWhileItMoves) {
    // This house is built just to learn the number of cases; each case then gets a fresh one, so
    // no leaf is left moved by an earlier tap.
    const std::size_t count = Cabinets().taps().size();
    for (std::size_t i = 0; i < count; ++i) {
        Cabinets house;
        const Tap tap = house.taps()[i];
        SCOPED_TRACE(tap.what);
        // The leaves are opened by playing their clips directly, so no press is pending when the
        // counted tap comes.
        for (SceneObject* leaf : tap.openFirst) leaf->get<ClipAnimation>().play(leaf->get<Watcher>().motion().openClip);
        house.run(1.5_s);
        const std::string behindWas = tap.behind.tag();
        ASSERT_TRUE(house.lookThrough(tap.tapped, tap.behind));

        // Ten seconds leave time for a second, unwanted move to begin, of either the leaf or what
        // is behind it.
        const std::vector<int> moves = house.movesAfterATap({&tap.tapped, &tap.behind}, 10);
        EXPECT_EQ(moves[0], 1);
        EXPECT_EQ(tap.tapped.tag(), tap.tapped.get<Watcher>().motion().closedTag);
        EXPECT_EQ(moves[1], 0);
        EXPECT_EQ(tap.behind.tag(), behindWas);
    }
}

}  // namespace
}  // namespace house
