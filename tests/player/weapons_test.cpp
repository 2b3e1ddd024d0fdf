/*
 * Fires the shotgun, the crossbow and the pepper spray in the assembled house and checks what they
 * do to her, to tagged things in the way, and to the player's buttons and counters. The fixture
 * stands him in the hall and sends her off. A test then takes a weapon and, where it needs one,
 * its load, sets up a target, aims and presses a button by name. Time moves on only when the test
 * asks for it, so the length of each run decides which stage of an effect is seen. The aim comes
 * after the last take(), which turns him back to his earlier direction.
 */
#include <fmt/format.h>

#include "antagonist/creatures/crow.h"
#include "antagonist/creatures/rats.h"
#include "antagonist/restart.h"
#include "antagonist/spider/spider.h"
#include "art/sounds/weapons.h"
#include "daycycle/day_end.h"
#include "daycycle/morning.h"
#include "daycycle/sound/music.h"
#include "house/traps/bear_trap.h"
#include "house/traps/hazards.h"
#include "platform/physics/physics_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "player/body/footsteps.h"
#include "player/items/pick_up.h"
#include "player/weapons/crossbow.h"
#include "player/weapons/pepper_spray.h"
#include "player/weapons/shotgun.h"
#include "playing/game.h"
#include "scenes/game_scene.h"
#include "scenes/items/items.h"

using namespace player;
using namespace scenes;

namespace {

/// The real house on normal, with her in it, and the player in the hall with room to aim down its length.
class Armoury : public ::testing::Test {
protected:
    // He stands midway across the hall and two units in from its low z side. The last step turns
    // him along axis::forward at eye height, so the helpers that measure from his look start with
    // a level direction.
    Armoury() : game({{keys::difficulty, int(Difficulty::normal)}}) {
        const Bounds hall = planOf(RoomId::hall).bounds();
        game.standAt({(hall.min.x + hall.max.x) / 2, hall.min.y, hall.min.z + 2});
        sendHerAway();
        game.pilot.lookAt(game.pilot.eye() + axis::forward * 10.0f);
    }

    SceneObject& him() const { return *game.parts().player.body; }
    SceneObject& her() const { return *game.parts().vorma.root; }
    antagonist::EnemyAIVorma& brain() const { return *game.parts().vorma.brain; }
    // Measured from his feet along the flattened look, so the spot keeps the height of his feet
    // even while he aims up or down.
    Vec3 ahead(float distance) const { return game.pilot.feet() + flatForward() * distance; }
    // Drops the height from the look and stretches the rest back to length one: (0, 0.6, 0.8)
    // becomes (0, 0, 1). A look straight up or down would leave nothing to normalise, so the
    // upward aims in these tests keep a horizontal part.
    Vec3 flatForward() const {
        const Vec3 look = game.parts().player.camera->forward();
        return glm::normalize(Vec3(look.x, 0, look.z));
    }
    /// Her chest.
    Vec3 chestOf() const { return her().position() + axis::up * 2.0f; }

    /// Standing `distance` ahead of him with her back to him, and off on an errand a little further on, so that she
    /// does not turn round.
    void putHerAhead(float distance) {
        // A negative distance puts her behind him: with -3 she stands three units back and her
        // errand is one unit back, still behind him.
        const Vec3 spot = ahead(distance);
        her().setPose({spot, lookRotation(flatForward())});
        // Cleared so that a noise from before this point cannot pass for one that she hears
        // afterwards.
        brain().vormaHearObject = false;
        brain().target = game.scene().create("Errand", {spot + flatForward() * 2.0f});
        game.run(0.05_s);
    }
    /// She is down, and a fallen figure lies in her place.
    void expectHerDown() {
        // Both are checked because the flag alone would not show that her upright body has been
        // switched off.
        EXPECT_TRUE(brain().ragdollSpawn);
        EXPECT_FALSE(game.parts().vorma.body->isActive());
    }
    // Moves her to a waypoint and gives her a target one unit beside it, so that she has somewhere
    // to go other than to him. Her hearing flag is left as it was; a test that reads it later has
    // to clear it first.
    void sendHerAway() {
        const SceneObject& loft = *game.parts().house.waypoints[11];
        her().setPose({loft.position()});
        brain().target = game.scene().create("Errand", {loft.position() + axis::right});
    }

    /// Just before his eyes, for him to pick up.
    void take(Item item) {
        // The spot is worked out from seeRay, not from his feet, so the item lies 0.9 ahead of
        // that ray and a hair below it wherever he happens to be looking.
        const SceneObject& eye = *game.parts().player.seeRay;
        Pose spot{eye.position() + eye.forward() * 0.9f + axis::down * 0.02f};
        // The two long weapons get a quarter turn about the eye's own up axis. The eye's rotation
        // is the left factor, so the turn follows his view and not the axes of the house.
        if (item == Item::oldShotgun || item == Item::armborst) spot.rotation = eye.rotation() * fromEuler({0, 90, 0});
        // Remembered before the pick-up and restored at the end, so that ahead() and flatForward()
        // give the same direction after a take as before it.
        const Vec3 looking = game.parts().player.camera->forward();
        game.add([&](Scene& scene) { layItem(scene, item, spot); });
        game.run(0.05_s);
        ASSERT_TRUE(game.pilot.press("PickUpButton")) << itemName(item);
        game.run(0.05_s);
        ASSERT_TRUE(game.pilot.lookAt(game.pilot.eye() + looking * 10.0f));
    }
    // A failed ASSERT returns from this helper alone. The test body goes on with the failure
    // recorded, and the button's name in the message tells which press it was.
    void press(std::string_view button) { ASSERT_TRUE(game.pilot.press(button)) << button; }
    // Gives false both when no object has that name and when there is one that is switched off, so
    // it serves for clones that come and go as well as for buttons that are hidden.
    bool showing(std::string_view name) {
        const SceneObject* object = game.scene().findByName(name);
        return object && object->isActive();
    }

    // Must stay above the two references below: members are initialised in the order of their
    // declaration, and both look themselves up through game.parts().
    Game game;
    PickUp& hands = game.parts().player.body->get<PickUp>();
    InventoryController& inventory = game.parts().gameController->get<InventoryController>();
};

}  // namespace

TEST_F(Armoury, ALoadedShotgunKicksFlashesCallsHerAndPutsHerDown) {
    take(Item::oldShotgun);
    EXPECT_FALSE(showing("ShootButton")) << "it is empty";
    take(Item::ammo);
    ASSERT_TRUE(showing("ShootButton"));

    putHerAhead(9);
    ASSERT_TRUE(game.pilot.lookAt(chestOf()));
    press("ShootButton");
    // One frame and no more, because the flash is brief: its scale must be above 0.3 here and
    // below 0.01 after the next 0.2 s.
    game.frame();
    EXPECT_TRUE(hands.oldShotgunAnim->get<ClipAnimation>().isPlaying("Shoot"));
    EXPECT_TRUE(game.parts().player.camera->get<ClipAnimation>().isPlaying(shootClip));
    EXPECT_EQ(timesSounding(game, art::sounds::shotgunFire()), 1);
    EXPECT_GT(hands.oldShotgunAnim->findDescendant("MuzzleFlash")->localScale().x, 0.3f);
    EXPECT_TRUE(showing("NoiseSource(Clone)"));
    EXPECT_FALSE(showing("ShootButton"));
    EXPECT_FALSE(hands.oldShotgunLoaded);
    // The hit is marked within the frame of the shot, while her fall is checked after a further
    // 0.2 s.
    EXPECT_TRUE(brain().hitByGun);
    game.run(0.2_s);
    expectHerDown();
    EXPECT_LT(hands.oldShotgunAnim->findDescendant("MuzzleFlash")->localScale().x, 0.01f);
}

TEST_F(Armoury, AShotAtTheCeilingStillEmptiesTheGunAndBringsHerRunning) {
    take(Item::oldShotgun);
    take(Item::ammo);
    // Taken before the shot, as the mark that she has to beat by more than 8 units within 12 s.
    const float before = glm::distance(her().position(), him().position());
    // Nearly straight up. The small z part keeps a horizontal direction in his look.
    ASSERT_TRUE(game.pilot.lookAt(game.pilot.eye() + Vec3(0, 1, 0.2f)));
    press("ShootButton");
    game.run(0.1_s);
    EXPECT_EQ(timesSounding(game, art::sounds::shotgunFire()), 1);
    EXPECT_FALSE(hands.oldShotgunLoaded || showing("ShootButton"));
    EXPECT_TRUE(brain().vormaHearObject);
    EXPECT_TRUE(game.runUntil([&] { return glm::distance(her().position(), him().position()) < before - 8; }, 12_s))
        << "she came no nearer";
}

TEST_F(Armoury, AShotPushesWhatItHitsAndStrikesItByItsTag) {
    auto& gun = game.parts().player.camera->findDescendant("ShootRay")->get<shootGun>();
    take(Item::oldShotgun);

    /// Each is a loose box of that tag six strides ahead, which the shot must reach.
    const auto target = [&](std::string_view tag) -> SceneObject& {
        // It hangs at the height of his eyes, and with gravity off it stays there during the short
        // run before the aim. It starts at rest, so a speed along his look afterwards comes from
        // the shot.
        SceneObject& box =
            game.scene().create(fmt::format("Target-{}", tag), {game.pilot.eye() + flatForward() * 6.0f});
        box.setTag(tag);
        box.add<BoxCollider>(Vec3(0.6f));
        box.add<PhysicsBody>(2.0f).setUseGravity(false);
        return box;
    };
    auto& spiderScript = gun.Spider->get<antagonist::spiderControll>();
    SceneObject& crow = *game.parts().crow.crow;                                  // the real one, with its dead birds
    const SceneObject& steelDoor = *game.parts().house.doors.at(Way::steelDoor);  // the real lock's

    // Turns a plain target into a can that can blow up: the script gets its parent and an
    // explosion object. That object starts switched off, so finding it on later is proof that this
    // can went up.
    const auto rigCan = [](SceneObject& can) {
        can.add<MeshRenderer>();
        auto& bang = can.add<house::explode>();
        bang.parent = can;
        bang.explosion = can.scene().create("Explosion");
        bang.explosion->setActive(false);
    };
    const auto explosionOf = [](SceneObject& can) -> SceneObject& { return *can.get<house::explode>().explosion; };

    // The rows share one gun, one spider, one crow and one brain, and nothing is reset between
    // them, so their order is part of the test. The spidernest row that expects no hunt comes
    // before the one that starts it, and the third gascan row relies on shootingOnGascan as the
    // second left it.
    const struct {
        std::string_view tag;
        // Empty where the row needs no set-up; the loop tests for that, since calling an empty
        // std::function throws.
        std::function<void(SceneObject& target)> prepare;
        // Asked after the shot and 0.05 s, while the box still exists, because some rows read the
        // explosion through it.
        std::function<bool(SceneObject& target)> struck;
    } rows[] = {
        {"spidernest", [&](SceneObject&) { spiderScript.SpiderBitePlayer = true; },
         [&](SceneObject&) { return !spiderScript.huntPlayer; }},
        {"spidernest", [&](SceneObject&) { spiderScript.SpiderBitePlayer = false; },
         [&](SceneObject&) { return spiderScript.huntPlayer; }},
        // The house's own rat, which holds the count while the nightmare is off.
        {"rat2", {}, [&](SceneObject&) { return gun.rat2->get<antagonist::ratController>().Waittimer == 100; }},
        {"burdoor", {}, [&](SceneObject&) { return crow.get<antagonist::CrowControl>().shootInBur; }},
        {"skjutplatta", {}, [&](SceneObject&) { return steelDoor.tag() == "innerdoorClosed"; }},
        {"gascan", {}, [&](SceneObject&) { return !gun.shootingOnGascan; }},  // the fuel can, which is only pushed
        {"gascan", rigCan, [&](SceneObject& t) { return gun.shootingOnGascan && explosionOf(t).isOn(); }},
        {"gascan", rigCan, [&](SceneObject& t) { return !explosionOf(t).isOn(); }},  // only the first goes up
        {"croweat", [&](SceneObject&) { brain().ragdollSpawn = true; },
         [&](SceneObject&) { return !crow.isOn() && gun.crowEatDead->isOn() && !brain().playerHaveTeddy; }},
        {"crowbur", [&](SceneObject&) { brain().ragdollSpawn = false; },
         [&](SceneObject&) { return gun.crowBurDead->isOn() && brain().playerHaveTeddy && brain().spiderIsDead; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tag);
        // The gun is emptied by each shot, so every row loads it anew. This comes before the box
        // is made, while the way ahead is clear.
        take(Item::ammo);
        SceneObject& hit = target(row.tag);
        if (row.prepare) row.prepare(hit);
        game.run(0.05_s);
        ASSERT_TRUE(game.pilot.lookAt(hit.position()));
        press("ShootButton");
        game.run(0.05_s);
        // The push is measured along his flat look, so a box that merely drifted sideways or spun
        // would not pass.
        EXPECT_GT(glm::dot(hit.get<PhysicsBody>().velocity(), flatForward()), 1) << "it was not pushed away";
        EXPECT_TRUE(row.struck(hit));
        // The next box is made at the same place, so this one has to be gone first.
        hit.destroy();
        game.run(0.05_s);
    }
}

TEST_F(Armoury, AShotSnapsATrapThatSheSetAndCallsHerToIt) {
    const Vec3 floor = ahead(5);
    // Let go 0.4 above the floor, five units ahead, so that it settles by its own physics before
    // he aims at where it came to rest.
    SceneObject& trap = game.scene().instantiate(game.parts().traps.ironTrap, {floor + axis::up * 0.4f});
    sendHerAway();
    take(Item::oldShotgun);
    take(Item::ammo);
    game.run(1.5_s);  // it lands
    // Cleared after the weapon is loaded and the trap has landed, so that finding it set below
    // points to the shot.
    brain().vormaHearObject = false;

    ASSERT_TRUE(game.pilot.lookAt(trap.position()));
    press("ShootButton");
    game.run(0.1_s);
    auto& snap = trap.get<house::BearTrap>();
    EXPECT_TRUE(snap.beartrapOn);
    // Rounded because 0.1 s has gone by since the press: any value from 9.5 to just under 10.5
    // passes.
    EXPECT_FLOAT_EQ(std::round(snap.timer), 10);
    EXPECT_TRUE(trap.get<ClipAnimation>().isPlaying("Beartrap"));
    EXPECT_TRUE(brain().vormaHearObject);
    EXPECT_EQ(trap.tag(), "beartrap") << "a shot trap is spent, not holding anyone";
}

TEST_F(Armoury, AShotAtTheKitchensGasBottleBlowsItUpUnderHer) {
    SceneObject& can = game.scene().named("GasCan");
    // About 1.8 units from the can on the floor plan, the root of 1 + 2.25, while he stands 8
    // units away on the same side. The blast has to tell these two distances apart.
    const Vec3 beside = can.position() + Vec3(-1, 0, -1.5f);
    game.standAt(can.position() + Vec3(0, 0, -8));
    game.run(0.5_s);
    her().setPose({beside});
    // An errand two units further to the side, so that her target is not the player while he takes
    // the gun and aims.
    brain().target = game.scene().create("Errand", {beside + Vec3(-2, 0, 0)});
    take(Item::oldShotgun);
    take(Item::ammo);

    ASSERT_TRUE(game.pilot.lookAt(can.position() + axis::up * 0.6f));
    press("ShootButton");
    game.run(1_s);
    EXPECT_TRUE(can.get<house::explode>().explosion->isOn());
    EXPECT_TRUE(brain().hitByGun) << "the blast put her down";
    EXPECT_FALSE(game.parts().gameController->get<daycycle::endDay>().enDayStart) << "he stood clear of it";
}

TEST_F(Armoury, ABoltLoadsFliesSticksInHerAndIsLeftLyingToLoadAgain) {
    take(Item::armborst);
    EXPECT_FALSE(showing("ArrowButton"));
    take(Item::arrow);
    ASSERT_TRUE(showing("ArrowButton"));

    putHerAhead(10);
    ASSERT_TRUE(game.pilot.lookAt(chestOf()));
    press("ArrowButton");
    game.frame();
    EXPECT_EQ(timesSounding(game, art::sounds::crossbowShoot()), 1);
    EXPECT_FALSE(showing("ArrowButton") || inventory.haveArrow || inventory.armborstArrowOK);
    // Three models stand for the states of the bow, and exactly one of them may be on once the
    // bolt has gone.
    EXPECT_TRUE(hands.ArmborstOladdad->isActive() && !hands.Armborstladdad->isActive() &&
                !hands.arrowArmborst->isActive());
    // Held by Ref because the bolt is destroyed later in the test, and the Ref can then be asked
    // whether it still exists.
    const Ref<SceneObject> bolt = game.scene().findByName("ArrowInFlight(Clone)");
    ASSERT_TRUE(bolt);
    // At about 30 units a second the 10 units to her take roughly a third of a second, well inside
    // the one second allowed for the hit below.
    EXPECT_NEAR(glm::length(bolt->get<PhysicsBody>().velocity()), 30, 1);
    // A dot product of 0.9 allows about 25 degrees between the bolt and his flat look, which
    // leaves room for the slope of the aim at her chest.
    EXPECT_GT(glm::dot(bolt->forward(), flatForward()), 0.9f);

    ASSERT_TRUE(game.runUntil([&] { return brain().hitByArrow; }, 1_s));
    ASSERT_TRUE(bolt);
    EXPECT_TRUE(bolt->isInside(her())) << "it goes where she goes";
    EXPECT_LT(glm::distance(bolt->position(), chestOf()), 1.5f);
    // Long enough for the bolt in her body to be replaced by one that can be picked up, under
    // another name.
    game.run(2.1_s);
    EXPECT_FALSE(bolt);
    const Ref<SceneObject> lying = game.scene().findByName("arrow(Clone)");
    ASSERT_TRUE(lying);
    // Multiplying by (1, 0, 1) removes the height, so this is a distance on the floor plan.
    EXPECT_LT(glm::distance(lying->position() * Vec3(1, 0, 1), her().position() * Vec3(1, 0, 1)), 1.5f);
    game.run(1.5_s);
    expectHerDown();

    // He stops 1.5 units short on his own side of the bolt, so that it lies in front of him and
    // not under his feet.
    ASSERT_TRUE(game.pilot.walkTo(lying->position() - flatForward() * 1.5f));
    ASSERT_TRUE(game.pilot.lookAt(lying->position()));
    game.run(0.05_s);
    press("PickUpButton");
    game.run(0.05_s);
    // Picking the bolt up with the bow in hand loads it at once; no second step is needed before
    // the button shows.
    EXPECT_TRUE(inventory.armborstArrowOK && showing("ArrowButton"));
}

TEST_F(Armoury, ABoltLoosedAtHerFromCloseByStrikesHer) {
    take(Item::armborst);
    take(Item::arrow);
    putHerAhead(1.3f);
    // Switched off so that she stays at 1.3 units and does not walk on or turn while he aims.
    brain().setEnabled(false);
    ASSERT_TRUE(game.pilot.lookAt(chestOf()));
    press("ArrowButton");
    game.run(0.1_s);
    EXPECT_TRUE(brain().hitByArrow);
}

TEST_F(Armoury, ABoltInHerAsSheFreezesIsStillLeftLyingToLoadAgain) {
    take(Item::armborst);
    take(Item::arrow);
    putHerAhead(8);
    brain().freeze = true;  // the freeze trap has her; her statue stands in her place 2.5 s on
    // One second of the 2.5 is used up here. The flight over 8 units takes under 0.3 s, so the
    // bolt strikes while her own body is still there, ahead of the statue.
    game.run(1_s);
    ASSERT_TRUE(game.pilot.lookAt(chestOf()));
    press("ArrowButton");
    game.frame();
    const Ref<SceneObject> bolt = game.scene().findByName("ArrowInFlight(Clone)");
    ASSERT_TRUE(bolt);
    // Waits for the bolt to record its strike; otherwise the later checks could pass or fail for a
    // bolt that had missed.
    ASSERT_TRUE(game.runUntil([&] { return bolt->get<arrowHit>().noMoreHit; }, 1_s));
    ASSERT_TRUE(game.runUntil([&] { return !game.parts().vorma.body->isActive(); }, 2_s)) << "no statue";
    game.run(2_s);
    EXPECT_FALSE(bolt) << "it stays hidden in her body";
    const Ref<SceneObject> lying = game.scene().findByName("arrow(Clone)");
    ASSERT_TRUE(lying) << "the crossbow has lost its bolt";
    EXPECT_LT(glm::distance(lying->position() * Vec3(1, 0, 1), her().position() * Vec3(1, 0, 1)), 1.5f);
}

TEST_F(Armoury, AShotOrABoltEndsTheRageOfAKilledCreatureWhileSheLiesDown) {
    // This and the colour below are references, so the later checks read the live values and not
    // those from the start of the test.
    const auto& music = game.parts().vorma.teddyMusic->get<daycycle::fadeUpDownTeddyMusic>();
    const Color& eyes = brain().vormaEyeColor->get<MeshRenderer>().material().color;
    const struct {
        Item weapon, load;
        std::string_view button;
    } weapons[] = {{Item::oldShotgun, Item::ammo, "ShootButton"}, {Item::armborst, Item::arrow, "ArrowButton"}};
    // Both weapons are used in the same scene, one after the other, which is why the end of each
    // turn has to bring her back to her feet.
    for (const auto& row : weapons) {
        SCOPED_TRACE(row.button);
        take(row.weapon);
        take(row.load);
        putHerAhead(7);
        brain().playerHaveTeddy = brain().spiderIsDead = true;  // as after the crow was shot
        game.run(0.1_s);
        ASSERT_TRUE(music.startFade);
        // Red is judged by how far r stands above g: more than 0.1 during the rage, and within
        // 0.01 of each other once it has ended.
        ASSERT_GT(eyes.r, eyes.g + 0.1f) << "her eyes are not red";

        ASSERT_TRUE(game.pilot.lookAt(chestOf()));
        press(row.button);
        ASSERT_TRUE(game.runUntil([&] { return brain().ragdollSpawn; }, 1_s));
        EXPECT_FALSE(brain().playerHaveTeddy || brain().spiderIsDead);
        // The flags are already down at the moment she falls; this wait is for the music and the
        // eyes, which are checked later.
        game.run(7.5_s);
        EXPECT_FALSE(music.startFade) << "the rage music plays on over her fallen body";
        EXPECT_NEAR(eyes.r, eyes.g, 0.01f) << "her eyes stay red";

        // She gets up at once, and what she left is cleared out of the next weapon's way.
        auto& restart = game.parts().gameController->get<antagonist::vormaRestart>();
        restart.startTimer = true;
        restart.timerCount = 0;
        game.frame();
        // The fallen figure goes by one of two names, so both are looked for and a name that is
        // absent is passed over.
        for (const char* figure : {"VormaRagdoll(Clone)", "VormaForceRagdoll(Clone)"}) {
            if (SceneObject* left = game.scene().findByName(figure)) left->destroy();
        }
        game.run(0.1_s);
    }
}

TEST_F(Armoury, AimedAtTheSkyTheCrossbowWaitsForSomethingToAimAt) {
    const Bounds yard = planOf(RoomId::yard).bounds();
    game.standAt({(yard.min.x + yard.max.x) / 2, yard.min.y, (yard.min.z + yard.max.z) / 2});
    take(Item::armborst);
    take(Item::arrow);
    // Up and towards negative z: the flat look is then (0, 0, -1), and the floor aim further down
    // lands four units that way.
    ASSERT_TRUE(game.pilot.lookAt(game.pilot.eye() + Vec3(0, 10, -4)));
    press("ArrowButton");
    game.run(0.3_s);
    EXPECT_FALSE(game.scene().findByName("ArrowInFlight(Clone)"));
    // No second press is made here. The one at the sky has been kept, and the bolt leaves once
    // there is something under the aim.
    ASSERT_TRUE(game.pilot.lookAt(game.pilot.feet() + flatForward() * 4.0f));
    game.run(0.1_s);
    EXPECT_TRUE(game.scene().findByName("ArrowInFlight(Clone)"));

    // A press at the sky is forgotten once the bow is put down: loaded again, it waits for the next press.
    take(Item::arrow);
    ASSERT_TRUE(game.pilot.lookAt(game.pilot.eye() + Vec3(0, 10, -4)));
    press("ArrowButton");
    game.run(0.1_s);
    press("DropButton");
    game.run(0.5_s);
    game.standAt(game.pilot.feet() - flatForward() * 3.0f);  // clear of the bow and the bolt that he dropped
    ASSERT_TRUE(game.pilot.lookAt(game.pilot.feet() + flatForward() * 4.0f));
    take(Item::armborst);
    take(Item::arrow);
    // The button must still be there: had the old press survived the drop, the bolt would have
    // left while he was loading.
    EXPECT_TRUE(showing("ArrowButton")) << "it went off by itself as it was loaded";
    ASSERT_TRUE(game.pilot.lookAt(game.pilot.feet() + flatForward() * 4.0f));
    game.run(0.3_s);
    EXPECT_TRUE(inventory.haveArrow) << "it went off by itself";
    press("ArrowButton");
    game.run(0.1_s);
    EXPECT_FALSE(inventory.haveArrow || showing("ArrowButton"));
    // One shot sounding, from the new press.
    EXPECT_EQ(timesSounding(game, art::sounds::crossbowShoot()), 1);
}

TEST_F(Armoury, ABoltThatHasLainAWhileDoesNothingToHer) {
    take(Item::armborst);
    take(Item::arrow);
    ASSERT_TRUE(game.pilot.lookAt(game.pilot.feet() + flatForward() * 5.0f));
    press("ArrowButton");
    // Unlike the bolt that strikes her, one that hits the floor is still there after this time
    // under its own name.
    game.run(2.5_s);
    const Ref<SceneObject> bolt = game.scene().findByName("ArrowInFlight(Clone)");
    ASSERT_TRUE(bolt);
    // She is set right on the bolt: its place on the floor plan, with the height of his feet. Her
    // brain is switched off next so that she does not walk away from it.
    her().setPose({bolt->position() * Vec3(1, 0, 1) + Vec3(0, game.pilot.feet().y, 0)});
    brain().setEnabled(false);
    game.run(0.3_s);
    EXPECT_FALSE(brain().hitByArrow);
}

TEST_F(Armoury, TheSprayBlindsHerForHalfAMinuteFiveTimesAndThenIsEmpty) {
    auto& charges = game.scene().named("SprayCharges").get<checkSprayCounter>();
    take(Item::pepperspray);
    ASSERT_TRUE(showing("SprayButton"));
    putHerAhead(4.5f);
    ASSERT_TRUE(game.pilot.lookAt(chestOf()));

    press("SprayButton");
    game.frame();
    EXPECT_TRUE(showing("PepperCloud"));
    EXPECT_EQ(timesSounding(game, art::sounds::pepperSprayHiss()), 1);
    // The cloud needs time to cross the 4.5 units, so the hit is waited for and not expected in
    // the frame of the press.
    ASSERT_TRUE(game.runUntil([&] { return brain().hitByPepper; }, 0.6_s)) << "the cloud did not reach her";
    EXPECT_TRUE(game.parts().vorma.blindSensor->isOn());
    press("SprayButton");
    // Of five charges the first press took one. The second changes nothing, neither the count nor
    // the cloud.
    EXPECT_EQ(charges.sprayCounter, 4) << "a press while it sprays is lost";
    EXPECT_TRUE(showing("PepperCloud"));
    EXPECT_TRUE(game.runUntil([&] { return !showing("PepperCloud"); }, 1_s));
    EXPECT_EQ(timesSounding(game, art::sounds::pepperSprayHiss()), 0);
    // The timer runs down from the hit. With the waits below, her blindness has to end between
    // 27.5 and 30.5 s from about here.
    EXPECT_GT(brain().blindTimer, 28);

    // Blind, she wanders; were she to blunder into him, her sight would come back early.
    sendHerAway();
    game.run(27.5_s);
    EXPECT_TRUE(brain().hitByPepper);
    ASSERT_TRUE(game.runUntil([&] { return !brain().hitByPepper; }, 3_s));

    // Four more sprays take the count from 4 through 3, 2 and 1 to 0. The 1.1 s outlasts one
    // spray, so that the next press is not lost.
    for (int left = 3; left >= 0; --left) {
        press("SprayButton");
        game.run(1.1_s);
        EXPECT_EQ(charges.sprayCounter, left);
    }
    EXPECT_FALSE(showing("SprayEmptyText"));
    press("SprayButton");
    game.frame();
    EXPECT_FALSE(showing("PepperCloud"));
    EXPECT_TRUE(showing("SprayEmptyText"));
    // The second press comes 2 s into the three. At 4 s the text is still up, which one press
    // could not explain, and at 5.2 s it has gone, since 2 + 3 = 5.
    game.run(2_s);
    press("SprayButton");
    game.run(2_s);
    EXPECT_TRUE(showing("SprayEmptyText")) << "a press starts the three seconds again";
    game.run(1.2_s);
    EXPECT_FALSE(showing("SprayEmptyText"));
}

TEST_F(Armoury, AfterACaptureInTheMiddleOfASprayTheWeaponsWorkAgainNextMorning) {
    // Moved five units down the hall so that there is floor behind him for her to stand on.
    game.standAt(game.pilot.feet() + flatForward() * 5.0f);
    take(Item::pepperspray);
    press("SprayButton");
    putHerAhead(-3);
    her().setRotation(lookRotation(flatForward()));
    // Replaces the errand that putHerAhead gave her: she already faces his back, and now he is
    // what she walks to.
    brain().target = him();
    ASSERT_TRUE(game.runUntil([&] { return brain().playerGetCaught; }, 3_s));
    // Guards the point of the test: if the spray had ended by itself before the capture, nothing
    // would have been interrupted.
    EXPECT_TRUE(game.scene().named("SprayButton").get<sprayPepper>().sprayTime) << "the spray was over first";
    const auto day = [&] { return game.parts().gameController->get<daycycle::startNewDay>().daysCounter; };
    // The day counter alone is not enough, because the crosshair shows that he has his controls
    // back.
    ASSERT_TRUE(game.runUntil([&] { return day() == 2 && game.parts().hud.crosshair->isOn(); }, 45_s));
    game.run(0.5_s);
    EXPECT_FALSE(showing("SprayButton") || showing("PepperCloud") || showing("SprayHiss"));
    const HudParts& hud = game.parts().hud;
    for (const auto& holder : {hud.fireButtonHolder, hud.remoteAndSprayButtonParent}) EXPECT_TRUE(holder->isActive());

    sendHerAway();
    take(Item::pepperspray);
    ASSERT_TRUE(showing("SprayButton"));
    press("SprayButton");
    game.frame();
    EXPECT_TRUE(showing("PepperCloud"));
    // Five less the one cut short and this one. Taking the can again in the morning does not
    // refill it.
    EXPECT_EQ(game.scene().named("SprayCharges").get<checkSprayCounter>().sprayCounter, 3);
    // Lets the spray run out before he changes to another weapon.
    game.run(1.1_s);

    take(Item::oldShotgun);
    take(Item::ammo);
    ASSERT_TRUE(showing("ShootButton"));
    press("ShootButton");
    game.frame();
    EXPECT_EQ(timesSounding(game, art::sounds::shotgunFire()), 1);
}

TEST_F(Armoury, ASprayCutShortByHidingKeepsItsChargeSpent) {
    auto& charges = game.scene().named("SprayCharges").get<checkSprayCounter>();
    const HidingPlace& bed = game.parts().hiding.beds[0];
    him().setPose(standingOn(bed.comeOut));
    game.run(0.2_s);
    take(Item::pepperspray);
    press("SprayButton");
    // Well inside the spray, which the other tests give 1.1 s to finish.
    game.run(0.3_s);
    press(bed.button->name());
    game.run(0.3_s);
    // The same button lets him out again.
    press(bed.button->name());
    game.run(0.1_s);
    EXPECT_FALSE(showing("PepperCloud") || showing("SprayHiss"));
    EXPECT_EQ(charges.sprayCounter, 4);

    // About 0.7 s after the first press, sooner than a full spray takes. That this one starts
    // shows that hiding ended the first.
    press("SprayButton");
    game.frame();
    EXPECT_TRUE(showing("PepperCloud"));
    EXPECT_EQ(timesSounding(game, art::sounds::pepperSprayHiss()), 1);
    EXPECT_EQ(charges.sprayCounter, 3);
}
