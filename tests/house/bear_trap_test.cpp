/*
 * Follows bear traps through their whole life in the real house: how she sets them down, what
 * springs them, how they hold him, how he gets free and when they vanish by themselves. Traps adds
 * the shared steps to the game; setTrap drops a trap and lets it settle, and walkInto leads him
 * through it and reports whether it holds him. A trap's tag tells whether it is armed or holding,
 * and a reference to one reads as false once it has gone. Most tests switch her brain off so that
 * she cannot come for him, though the flag that she has heard something can still be read.
 */
#include "house/traps/bear_trap.h"

#include <gtest/gtest.h>

#include "antagonist/noise.h"
#include "art/sounds/mechanisms.h"
#include "art/sounds/traps.h"
#include "art/traps/bear_trap.h"
#include "daycycle/capture.h"
#include "daycycle/morning.h"
#include "platform/animation/animation.h"
#include "platform/input/input.h"
#include "platform/physics/character_mover.h"
#include "platform/physics/physics_body.h"
#include "player/body/controller.h"
#include "player/body/crouch.h"
#include "player/damage_overlays.h"
#include "player/items/inventory.h"
#include "player/items/item_table.h"
#include "playing/game.h"

using namespace house;
using player::Item;

namespace {

// Has no behaviour of its own; placeNoiseMarker just needs a component to act for.
struct Noise : ScriptComponent {};

/// The real house, with traps set on the open boards of the hall.
class Traps : public Game {
public:
    using Game::Game;

    antagonist::EnemyAIVorma& brain() const { return *parts().vorma.brain; }
    SceneObject& body() const { return *parts().player.body; }
    Vec3 hall() const { return parts().house.waypoints[0]->position(); }

    /// Dropped a little above the floor, and left to come to rest.
    Ref<SceneObject> setTrap(Vec3 floor, bool living = false) {
        const ObjectTemplate& kind = living ? parts().traps.livingTrap : parts().traps.ironTrap;
        const Ref<SceneObject> trap =
            add([&](Scene& scene) -> SceneObject& { return scene.instantiate(kind, {floor + axis::up * 0.4f}); });
        run(1.5_s);
        return trap;
    }

    /// He stands a few steps short of the trap, and walks on through it.
    bool walkInto(const SceneObject& trap) {
        standAt(trap.position() + Vec3(0, 0, -3));
        pilot.stepTo(trap.position() + Vec3(0, 0, 2));
        return trap.tag() == trapHoldingPlayer;
    }

    // Being held means that all three walking speeds are zero, not that the controller is off.
    bool isHeld() const {
        const auto& legs = body().get<player::FPSControllerNEW>();
        return legs.forwardSpeed == 0 && legs.backwardSpeed == 0 && legs.sidestepSpeed == 0;
    }

    /// Crouches, stands and walks to `goal`, two steps away.
    bool canWalkAndCrouch(Vec3 goal) {
        return pilot.setCrouching(true) && pilot.setCrouching(false) && pilot.stepTo(goal) &&
               glm::distance(pilot.feet(), goal) < 0.5f;
    }

    // Tells whether the button is offered: the picture is switched, while the button object can
    // stay on without it.
    Image& buttonPicture() const { return parts().traps.button->get<Image>(); }
    float progress() const { return parts().traps.fill->fillAmount(); }
    int trapsHolding() { return int(scene().findAllByTag(trapHoldingPlayer).size()); }
};

}  // namespace

TEST(BearTraps, AfterASearchSheSetsDownTheTrapOfTheModeButNotInPractice) {
    // One row for each outcome: the iron trap, the living one of the nightmare, and none in
    // practice.
    const struct {
        Difficulty difficulty;
        int nightmare;
        std::string_view dropped;
    } cases[] = {{Difficulty::normal, 0, "BearTrap(Clone)"},
                 {Difficulty::hard, 1, "BearTrapOrganic(Clone)"},
                 {Difficulty::practice, 0, ""}};
    for (const auto& [difficulty, nightmare, dropped] : cases) {
        SCOPED_TRACE(int(difficulty));
        Traps house({{keys::difficulty, int(difficulty)}, {keys::nightmare, nightmare}});
        // In another room, so that her search is not cut short by finding him.
        house.body().setPose(
            scenes::standingOn({scenes::planOf(scenes::RoomId::gableCourt).bounds().min + Vec3(3, 0, 3)}));
        const Vec3 noise = house.hall();
        // She starts at the noise itself, which gets her to her search without a walk through the
        // house.
        house.parts().vorma.root->setPosition(noise);
        antagonist::alertVorma(*house.parts().vorma.root, {.restartsSearch = true, .renewsPatience = true});
        antagonist::placeNoiseMarker(house.scene().create("Noise", {noise}).add<Noise>(), house.parts().noises.marker,
                                     antagonist::MarkerPlacement::alwaysPlacing);
        ASSERT_TRUE(house.runUntil([&] { return house.brain().VormaSearching; }, 60_s));

        const SoundRecipe landing = nightmare ? art::sounds::livingTrapOnFloor() : art::sounds::bearTrapOnFloor();
        bool heard = false;
        // Watched on every frame, because the landing sound may be over by the time the trap is
        // looked at.
        house.pilot.afterFrame = [&] { heard |= timesSounding(house, landing) > 0; };
        // Practice has no name to wait for, so it watches for the iron trap, which must not appear
        // in 25 seconds.
        const auto trapLies = [&] { return house.scene().findByName(dropped.empty() ? "BearTrap(Clone)" : dropped); };
        const bool set = house.pilot.waitUntil([&] { return trapLies() != nullptr; }, 25);
        EXPECT_EQ(set, !dropped.empty());
        if (!set) continue;

        SceneObject& trap = *trapLies();
        const Vec3 landed = trap.position();
        house.pilot.wait(3);
        // A trap may slide a little after it lands, but less than 1.2 units.
        EXPECT_LT(glm::distance(trap.position(), landed), 1.2f) << "not even down the stairs";
        EXPECT_TRUE(heard);
        // From inside its own collider, which the ray passes through.
        const auto below =
            house.physics().raycast(trap.position() + axis::up * 0.05f, axis::down, 2, layerBit(layers::world));
        ASSERT_TRUE(below);
        EXPECT_EQ(below->collider->tag(), tags::floor);
        EXPECT_LT(below->distance, 0.1f) << "it lies on the floor";
        EXPECT_FALSE(trap.get<BearTrap>().beartrapOn) << "her own feet never spring it";
        EXPECT_EQ(trap.tag(), armedTrap);
    }
}

TEST(BearTraps, HeldHeCallsHerAndFreesHimselfByLookingAndHoldingForTwoSeconds) {
    for (const bool nightmare : {false, true}) {
        SCOPED_TRACE(nightmare);
        Traps house({{keys::difficulty, int(Difficulty::practice)}, {keys::nightmare, int(nightmare)}});
        // Without her brain she does not come, so he has time for the long waits below.
        house.brain().setEnabled(false);
        const Ref trap = house.setTrap(house.hall(), nightmare);
        if (nightmare) {
            EXPECT_TRUE(house.runUntil([&] { return timesSounding(house, art::sounds::livingTrapBreath()) > 0; }, 3_s));
            EXPECT_TRUE(trap->get<ClipAnimation>().isPlaying(livingClip));
        }
        // He goes in crouching on purpose: the trap has to stand him up, or he would be held with
        // a crouched body and camera.
        ASSERT_TRUE(house.pilot.setCrouching(true));
        ASSERT_TRUE(house.walkInto(*trap));

        // The height is masked out, so only the distance along the floor counts.
        const Vec3 apart = (house.pilot.feet() - trap->position()) * Vec3(1, 0, 1);
        EXPECT_LT(glm::length(apart), 0.9f) << "held by the jaws, not by the zone round them";
        EXPECT_TRUE(house.isHeld());
        EXPECT_FALSE(house.parts().hud.joystickParent->isOn());
        EXPECT_FALSE(house.parts().hud.crouchButtonParent->isOn());
        EXPECT_FALSE(house.parts().hud.allBedButtons->isOn());
        // A held body is 2.31 high, less than the 2.76 it gets back when he is free.
        EXPECT_FLOAT_EQ(house.body().get<CharacterMover>().height(), 2.31f);
        EXPECT_EQ(house.parts().player.head->localPosition(), Vec3(0, 0.786f, 0)) << "caught crouching, he stands";
        EXPECT_FALSE(house.parts().hud.crouchButton->get<player::playerCrawl>().PlayerHukarSig);
        EXPECT_TRUE(house.parts().gameController->get<player::playerInBeartrap>().bloodScreenTexture->isOn());
        EXPECT_TRUE(house.brain().vormaHearObject);
        // The snap leaves a live noise marker at the trap, which gives her a place to go.
        ASSERT_TRUE(house.scene().findByName(antagonist::liveMarker));
        EXPECT_LT(glm::distance(house.scene().findByName(antagonist::liveMarker)->position(), trap->position()), 0.1f);
        EXPECT_TRUE(trap->get<PhysicsBody>().isKinematic());
        EXPECT_FALSE(trap->get<ClipAnimation>().isPlaying(livingClip)) << "it breathes no more once it has bitten";
        const Quat shut = fromEuler({art::bearTrap::shutPitch, 0, 0});
        // Compares the directions the jaw points in, with a little play, instead of the rotations
        // themselves.
        EXPECT_TRUE(isNear(trap->findDescendant(art::bearTrap::nearJaw)->localRotation() * axis::forward,
                           shut * axis::forward, 0.02f));

        // Looking away he is offered nothing; at the trap, a hold that is let go too soon drains away.
        ASSERT_TRUE(house.pilot.lookAt(trap->position() + axis::up * 3.0f));
        EXPECT_FALSE(house.buttonPicture().enabled());
        EXPECT_FALSE(house.pilot.press("BeartrapButton"));
        ASSERT_TRUE(house.pilot.lookAt(trap->position()));
        EXPECT_TRUE(house.buttonPicture().enabled());
        ASSERT_TRUE(house.pilot.hold("BeartrapButton", 1.2f));
        // The bar fills in about two seconds, so 1.2 seconds give at most 0.6; the expected range
        // leaves room for the first frames.
        EXPECT_NEAR(house.progress(), 0.55f, 0.08f);
        // It empties faster than it fills: over half of it is gone within this second.
        house.run(1_s);
        EXPECT_EQ(house.progress(), 0);
        EXPECT_TRUE(trap);

        // Twice as long as a sprung trap without a captive lasts.
        house.run(40_s);
        EXPECT_TRUE(trap) << "a trap that holds him never goes by itself";
        const SoundRecipe freed = nightmare ? art::sounds::livingTrapPriedOpen() : art::sounds::bearTrapPriedOpen();
        bool heard = false;
        house.pilot.afterFrame = [&] { heard |= timesSounding(house, freed) > 0; };
        // Just over the two seconds needed. The trap is destroyed as he comes free.
        ASSERT_TRUE(house.pilot.hold("BeartrapButton", 2.1f));
        EXPECT_FALSE(trap);
        EXPECT_TRUE(heard);
        EXPECT_FALSE(house.buttonPicture().enabled());
        EXPECT_FLOAT_EQ(house.body().get<CharacterMover>().height(), 2.76f);
        EXPECT_TRUE(house.canWalkAndCrouch(house.hall() + Vec3(0, 0, 1.5f)));
    }
}

TEST(BearTraps, LookingAtTheFloorCancelsTheHoldAndLookingAtAnythingElseKeepsIt) {
    Traps house;
    house.brain().setEnabled(false);
    const Ref trap = house.setTrap(house.hall());
    ASSERT_TRUE(house.walkInto(*trap));
    ASSERT_TRUE(house.pilot.lookAt(trap->position()));
    auto& release = house.parts().traps.button->get<removeBeartrap>();
    // Pressed directly instead of through the pilot, so that the hold goes on while he looks
    // elsewhere.
    release.onPointerDown();
    house.run(1_s);
    const float held = house.progress();
    EXPECT_NEAR(held, 0.5f, 0.05f);

    // A wall, for the ray: it neither fills nor empties the bar.
    const Ref screen = house.add([&](Scene& scene) -> SceneObject& {
        // A thin board one unit in front of the ray, in its own frame, so the ray meets it before
        // it reaches the trap.
        SceneObject& board = scene.create("Board", house.parts().player.seeRay->pose() * Pose{{0, 0, 1}});
        board.add<BoxCollider>(Vec3(2, 2, 0.1f));
        return board;
    });
    house.run(0.5_s);
    EXPECT_FLOAT_EQ(house.progress(), held);
    EXPECT_TRUE(house.parts().player.seeRay->get<seeBearTrap>().destroyTrap);
    screen->destroy();

    // The floor beside the trap does more than hide it: the bar drops to zero and the hold itself
    // is called off.
    ASSERT_TRUE(house.pilot.lookAt(trap->position() + Vec3(2.5f, 0, 2.5f)));
    EXPECT_EQ(house.progress(), 0);
    EXPECT_FALSE(house.parts().player.seeRay->get<seeBearTrap>().destroyTrap);
    ASSERT_TRUE(house.pilot.lookAt(trap->position()));
    // Longer than a full hold, with the pointer still down. It must not resume by itself, so the
    // trap stays.
    house.run(2.5_s);
    EXPECT_TRUE(trap) << "the hold must be taken up again";
    release.onPointerUp();
}

TEST(BearTraps, OnlyTheTwentySevenThrownThingsSnapATrapWhichThenGoesInTwentySeconds) {
    // Written out here and not taken from the game, so a change to either list shows up as a
    // difference.
    const std::set<std::string_view> springing{
        "vas",       "vas2",     "hammer",       "hanglockkey", "exitkey",    "avbitare",   "safekey",
        "weaponkey", "armborst", "arrow",        "screwdriver", "plankawalk", "battery",    "kugg1",
        "kugg2",     "melon",    "playhousekey", "shotgun",     "book",       "specialkey", "meat",
        "wrench",    "gascan",   "carbattery",   "topplock",    "sparkplug",  "freezetrap"};
    Traps house;
    house.brain().setEnabled(false);
    const auto& inventory = house.parts().gameController->get<player::InventoryController>();
    int sprung = 0;
    for (const Item item : player::allItems) {
        const auto dropped = player::kindOf(item).dropped;
        // Items that have no form to lie on the floor cannot be thrown, so they are passed over.
        if (!dropped) continue;
        SCOPED_TRACE(player::kindOf(item).tag);
        // A new trap for each item, since a sprung one would not show what the next item does.
        const Ref trap = house.setTrap(house.hall());
        const Ref thing = house.add([&](Scene& scene) -> SceneObject& {
            // `dropped` names a member of the inventory, which holds the template to copy.
            return scene.instantiate(inventory.*dropped, {trap->position() + Vec3(0, 1.2f, 0.1f)});
        });
        house.run(1.5_s);
        const bool expected = springing.contains(thing->tag());
        EXPECT_EQ(trap->get<BearTrap>().beartrapOn, expected);
        // The rule is asked with the tag from the item table as well, so the table and the dropped
        // object must agree.
        EXPECT_EQ(springsTrap(player::kindOf(item).tag), expected);
        sprung += expected;
        thing->destroy();
        // Waited out once, for the first item that springs a trap: with the 1.5 seconds above it
        // is there at 19.8 and gone at 21.8.
        if (expected && sprung == 1) {
            EXPECT_TRUE(house.brain().vormaHearObject);
            house.run(18.3_s);
            EXPECT_TRUE(trap);
            house.run(2_s);
            EXPECT_FALSE(trap);
        }
        // Clears the floor, or the next item might land on the old trap.
        if (trap) trap->destroy();
        house.run(0.1_s);
    }
    EXPECT_EQ(sprung, 27);
}

TEST(BearTraps, AnUntouchedTrapGoesAfterTwoMinutesAndAShotOneAfterTen) {
    Traps house;
    house.brain().setEnabled(false);
    const Ref untouched = house.setTrap(house.hall() + Vec3(3, 0, 0));
    const Ref shot = house.setTrap(house.hall());
    // The flag stands for a shot, and the next frame has to turn it into a sprung trap that she
    // hears.
    shot->get<BearTrap>().beartrapShot = true;
    house.frame();
    EXPECT_TRUE(shot->get<BearTrap>().beartrapOn);
    EXPECT_TRUE(house.brain().vormaHearObject);
    house.run(9.8_s);
    EXPECT_TRUE(shot);
    house.run(0.4_s);
    EXPECT_FALSE(shot);
    // The untouched trap is now about 119 seconds old: 1.5 for each of the two settlings, 10.2 for
    // the shot one and these 106. One more second takes it past two minutes.
    house.run(106_s);
    EXPECT_TRUE(untouched);
    house.run(1_s);
    EXPECT_FALSE(untouched);

    const Ref harmless = house.setTrap(house.hall());
    harmless->get<BearTrap>().beartrapShot = true;
    EXPECT_FALSE(house.walkInto(*harmless)) << "a sprung trap holds nobody";
    EXPECT_FALSE(house.isHeld());
}

TEST(BearTraps, CaughtInATrapSheTakesOneDayAndHeWakesWithEveryControl) {
    Traps house({{keys::difficulty, int(Difficulty::normal)}});
    auto& days = house.parts().gameController->get<daycycle::startNewDay>();
    const Ref trap = house.setTrap(house.hall());
    // Four units to the side, clear of his path, so it stays armed and empty.
    const Ref open = house.setTrap(house.hall() + Vec3(4, 0, 0));
    ASSERT_TRUE(house.walkInto(*trap));
    // Near enough to reach him soon, but not yet upon him, so the capture comes from her own walk.
    house.parts().vorma.root->setPosition(trap->position() + Vec3(0, 0, 8));

    const auto& capture = house.body().get<daycycle::playerCaught>();
    ASSERT_TRUE(house.runUntil([&] { return capture.vormaTakePlayer; }, 30_s)) << "the snap calls her";
    // During the capture both objects are off, so he cannot free himself from her hands.
    EXPECT_FALSE(house.parts().traps.button->isOn());
    EXPECT_FALSE(house.parts().traps.bar->isOn());
    ASSERT_TRUE(house.runUntil([&] { return days.daysCounter == 2; }, 12_s));
    EXPECT_EQ(house.trapsHolding(), 0);
    EXPECT_FALSE(trap);
    EXPECT_TRUE(open) << "a trap that holds nobody stays";

    // Her brain comes back on with the new morning, so the controls are checked only after that.
    ASSERT_TRUE(house.runUntil([&] { return house.brain().enabled(); }, 30_s));
    // Still 2 after the whole capture: being held and being caught must not cost him a day each.
    EXPECT_EQ(days.daysCounter, 2);
    EXPECT_TRUE(house.parts().traps.button->isOn() && house.parts().traps.bar->isOn());
    // The button is back but not offered, as no trap holds him now.
    EXPECT_FALSE(house.buttonPicture().enabled());
    EXPECT_FALSE(house.isHeld());
    EXPECT_FLOAT_EQ(house.body().get<CharacterMover>().height(), 2.76f);
    EXPECT_TRUE(house.parts().hud.allBedButtons->isOn());
    EXPECT_TRUE(house.canWalkAndCrouch(house.parts().house.playerStart.apply({-0.5f, 0, 2})));
    // A far point above him, which he can face only if his look is free again.
    EXPECT_TRUE(house.pilot.lookAt(house.parts().house.playerStart.apply({0, 2.5f, 30})));
    EXPECT_EQ(house.animation().missingClips(), std::set<std::string>());
}

TEST(BearTraps, OneThatLandsOnHimHoldsHimWholly) {
    Traps house;
    house.brain().setEnabled(false);
    house.standAt(house.hall());
    // Not through setTrap, because this trap must start just above his feet and close before it
    // has settled.
    const Ref trap = house.add([&](Scene& scene) -> SceneObject& {
        return scene.instantiate(house.parts().traps.ironTrap, {house.hall() + axis::up * 0.3f});
    });
    // Its jaws close on him in a physics step before its first frame.
    house.advance(0.04f);
    // The hold has to be complete even so: his legs, the stick and the crouch button, not just the
    // tag.
    house.run(0.5_s);
    EXPECT_EQ(trap->tag(), trapHoldingPlayer);
    EXPECT_TRUE(house.isHeld());
    EXPECT_FALSE(house.parts().hud.joystickParent->isOn());
    EXPECT_FALSE(house.parts().hud.crouchButtonParent->isOn());
}

TEST(BearTraps, CrawlingPastOneHeOnlySpringsIt) {
    Traps house;
    house.brain().setEnabled(false);
    const Ref trap = house.setTrap(house.hall());
    // With this flag set he passes for crawling: the trap snaps and she hears it, but it does not
    // take him.
    house.brain().playerInHole = true;
    EXPECT_FALSE(house.walkInto(*trap));
    EXPECT_FALSE(house.isHeld());
    EXPECT_TRUE(trap->get<BearTrap>().beartrapOn);
    EXPECT_TRUE(house.brain().vormaHearObject);
    // The wide margin covers the time he spends walking on, and still tells ten seconds from the
    // twenty after a thrown thing.
    EXPECT_NEAR(trap->get<BearTrap>().timer, 10, 4) << "it goes as a shot one does";
}

TEST(BearTraps, OnADesktopEHoldsTheFreeButtonOnlyWhileItShows) {
    Traps house;
    house.brain().setEnabled(false);
    const Ref trap = house.setTrap(house.hall());
    ASSERT_TRUE(house.walkInto(*trap));
    ASSERT_TRUE(house.pilot.lookAt(trap->position() + axis::up * 3.0f));
    // Pressed while the button is hidden, so the hold must not start.
    house.input().keyDown(Key::e);
    house.run(1_s);
    EXPECT_FALSE(house.parts().traps.button->get<removeBeartrap>().PressButton);

    // Looking down with the key still held, the button comes and takes it.
    ASSERT_TRUE(house.pilot.lookAt(trap->position()));
    // Long enough for a whole hold, counted from when the button appears and not from when the key
    // went down.
    house.run(2.2_s);
    house.input().keyUp(Key::e);
    EXPECT_FALSE(trap);
    EXPECT_FALSE(house.isHeld());
}

TEST(BearTraps, AHammerDroppedFromHisHandSnapsOne) {
    Traps house;
    house.brain().setEnabled(false);
    const Ref trap = house.setTrap(house.hall());
    house.standAt(trap->position() - Vec3(0, 0, 1.3f));
    // Adding the height of his eye over the trap gives a point level with his eye, so he looks
    // straight ahead and the hammer falls onto the trap before him.
    ASSERT_TRUE(house.pilot.lookAt(trap->position() + Vec3(0, house.pilot.eye().y - trap->position().y, 0)));
    house.give(Item::hammare);
    ASSERT_TRUE(house.pilot.press("DropButton"));
    house.run(1_s);
    EXPECT_TRUE(trap->get<BearTrap>().beartrapOn);
    // One sound: the hammer must not set the trap off again as it comes to rest.
    EXPECT_EQ(timesSounding(house, art::sounds::bearTrapSnap()), 1);
    EXPECT_FALSE(house.isHeld());
}
