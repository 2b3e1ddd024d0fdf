/*
 * Runs the house's dangers in a full game: freeze traps, the gas can, the loft floor that gives
 * way and the tripwire. Hazards wraps the game with shortcuts to Vorma, to the player and to the
 * freeze state, and with helpers that lay a trap, send her on an errand or wait for the next
 * morning. Most tests clear the heard flag or the live marker before the event they examine,
 * because an earlier noise would otherwise satisfy the check.
 */
#include <gmock/gmock.h>

#include "art/sounds/hazards.h"
#include "art/sounds/mechanisms.h"
#include "daycycle/capture.h"
#include "daycycle/day_end.h"
#include "daycycle/morning.h"
#include "house/traps/freeze_trap.h"
#include "house/traps/hazards.h"
#include "platform/physics/character_mover.h"
#include "platform/physics/physics_body.h"
#include "platform/render/cell.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "player/body/controller.h"
#include "player/frost_overlay.h"
#include "player/items/inventory.h"
#include "player/items/plank_hole.h"
#include "playing/game.h"
#include "scenes/house/plan/openings.h"

using namespace scenes;
using namespace common;
using player::Item;

namespace {

/// The real house, on normal unless asked otherwise, with her in it.
class Hazards : public Game {
public:
    explicit Hazards(Difficulty difficulty = Difficulty::normal) : Game({{keys::difficulty, int(difficulty)}}) {}

    antagonist::EnemyAIVorma& brain() const { return *parts().vorma.brain; }
    SceneObject& him() const { return *parts().player.body; }
    SceneObject& her() const { return *parts().vorma.root; }
    player::PlayerFreeze& freeze() const { return parts().gameController->get<player::PlayerFreeze>(); }
    float day() const { return parts().gameController->get<daycycle::startNewDay>().daysCounter; }
    const player::FPSControllerNEW& controller() const { return him().get<player::FPSControllerNEW>(); }
    // The backward speed is not looked at here; the bear trap test checks it separately.
    bool isHeld() const { return controller().forwardSpeed == 0 && controller().sidestepSpeed == 0; }

    /// She turns up at `where` and makes for `what`.
    void bringHer(Vec3 where, Vec3 what) {
        // The height is removed from the direction so that she stands upright. The two points must
        // differ in plan, or there is no direction to face.
        her().setPose({where, lookRotation((what - where) * Vec3(1, 0, 1))});
        brain().vormaHearObject = false;
        brain().target = scene().create("Errand", {what});
    }

    /// Drops a freeze trap where he stands, and waits for it to arm.
    SceneObject& layTrap() {
        give(Item::freezeTrap);
        EXPECT_TRUE(pilot.press("DropButton"));
        SceneObject* trap = nullptr;
        EXPECT_TRUE(runUntil(
            [&] {
                // The trap is looked up afresh at each check and is null until the dropped copy
                // exists, so it is tested before its script is read.
                trap = scene().findByName("freezetrap(Clone)");
                return trap && trap->get<house::freezeTrap>().trapActivated;
            },
            3_s));
        return *trap;
    }

    const Texture& plateTexture(const SceneObject& trap) const {
        return trap.allInTree<MeshRenderer>().at(0)->material().mainTexture;
    }

    /// Walks onto the trap, and past it.
    void stepOn(const SceneObject& trap) {
        // The target lies 0.8 beyond the trap on the line from his feet: with the trap 2 ahead he
        // heads for 2.8. The result of the walk is ignored, since a trap that works stops him
        // short of it.
        const Vec3 beyond = trap.position() + level(trap.position() - pilot.feet()) * 0.8f;
        (void)pilot.stepTo(beyond);
    }

    // The way needs some horizontal length; one that points straight up or down cannot be
    // normalised.
    static Vec3 level(Vec3 way) { return glm::normalize(way * Vec3(1, 0, 1)); }

    /// The next morning: he can walk, look, crouch and use things.
    void expectAnotherDay() {
        // The lit crosshair shows that he has control again, which comes later than the change of
        // day. A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(runUntil([&] { return day() == 2 && parts().hud.crosshair->isOn(); }, 45_s));
        run(0.5_s);
        EXPECT_TRUE(parts().hud.joystickParent->isActive());
        EXPECT_TRUE(parts().hud.crouchButtonParent->isActive());
        EXPECT_TRUE(parts().hud.useButtonHolder->isActive());
        EXPECT_TRUE(parts().hud.pickUpButtonHolder->isActive());
        EXPECT_FALSE(freeze().playerStuckTimer);
        EXPECT_EQ(freeze().FreezeScreen->opacity(), 0);
        EXPECT_TRUE(pilot.lookAt(pilot.eye() + Vec3(1, -0.2f, 0)));
        EXPECT_TRUE(pilot.setCrouching(true) && pilot.isCrouching());
        EXPECT_TRUE(pilot.setCrouching(false));
        EXPECT_TRUE(pilot.walkTo(opening(Way::boxRoomDoor).faceIn(RoomId::corridor).apply({0, 0, 1.5f})));
    }
};

TEST(FreezeTrap, ArmsOnTheFloorAndHoldsHimTenSecondsUnderTheFrost) {
    struct Case {
        bool crouched;
        player::Speeds after;
    };
    for (const Case& posture : {Case{false, player::standing.speeds}, Case{true, player::crouching.speeds}}) {
        SCOPED_TRACE(posture.crouched ? "crouched" : "standing");
        // A new game for each posture, so no frost, marker or used trap carries over.
        Hazards game(Difficulty::practice);
        SceneObject& trap = game.layTrap();
        EXPECT_EQ(game.plateTexture(trap), trap.get<house::freezeTrap>().green);
        // He crouches only after the trap is laid and armed, so the posture under test is the one
        // he is caught in.
        ASSERT_TRUE(game.pilot.setCrouching(posture.crouched));
        // Laying the trap makes a noise of its own, so the flag is cleared to let the check below
        // speak for the freeze alone.
        game.brain().vormaHearObject = false;

        game.stepOn(trap);
        ASSERT_TRUE(game.freeze().playerStuckTimer);
        EXPECT_TRUE(game.isHeld());
        EXPECT_EQ(trap.tag(), untagged);
        EXPECT_EQ(game.plateTexture(trap), trap.get<house::freezeTrap>().red);
        EXPECT_TRUE(trap.get<PhysicsBody>().isKinematic());
        EXPECT_TRUE(game.brain().vormaHearObject);
        const SceneObject* marker = game.scene().findByName(antagonist::liveMarker);
        ASSERT_TRUE(marker);
        EXPECT_TRUE(isNear(marker->position(), trap.position(), 0.01f));
        for (const auto& gone : {game.parts().hud.joystickParent, game.parts().hud.crouchButtonParent,
                                 game.parts().hud.useButtonHolder, game.parts().hud.pickUpButtonHolder})
            EXPECT_FALSE(gone->isActive()) << gone->name();
        const Vec3 caught = game.pilot.feet();
        // The walk has to fail while he is held, and the next check allows only a small slide.
        EXPECT_FALSE(game.pilot.stepTo(caught + Vec3(3, 0, 0)));
        EXPECT_LT(glm::distance(game.pilot.feet(), caught), 0.3f);

        game.run(4_s);
        // The tag is gone when the trap fires and back within 4 s, which lets him pick it up
        // later.
        EXPECT_EQ(trap.tag(), house::freezeTrapTag);
        game.run(4_s);
        EXPECT_GT(game.freeze().FreezeScreen->opacity(), 0.7f);
        // Eight seconds have gone by, so three more allow a release up to about the eleventh.
        ASSERT_TRUE(game.runUntil([&] { return !game.freeze().playerStuckTimer; }, 3_s));
        EXPECT_EQ(timesSounding(game, art::sounds::iceBreak()), 1);
        // The speeds have to match the posture he was caught in: a crouching player must not come
        // out of the ice at walking pace.
        EXPECT_EQ(game.controller().forwardSpeed, posture.after.forward);
        EXPECT_EQ(game.controller().backwardSpeed, posture.after.backward);
        EXPECT_EQ(game.controller().sidestepSpeed, posture.after.sidestep);
        EXPECT_EQ(game.pilot.isCrouching(), posture.crouched);
        // The frost outlasts the hold and fades after he can move again.
        ASSERT_TRUE(game.runUntil([&] { return game.freeze().FreezeScreen->opacity() == 0; }, 6_s));
        EXPECT_TRUE(game.pilot.stepTo(game.pilot.feet() + Vec3(0, 0, 1.5f)));

        // Fired and lying where it fired, it is safe until it has been picked up and dropped again.
        EXPECT_FALSE(trap.get<house::freezeTrap>().trapActivated);
        EXPECT_TRUE(game.pilot.lookAt(trap.position()) && game.pilot.press("PickUpButton"));
        game.run(0.2_s);
        EXPECT_TRUE(game.parts().gameController->get<player::InventoryController>().havefreezeTrap);
    }
}

TEST(FreezeTrap, StaysArmedWhileSheHoldsHim) {
    Hazards game(Difficulty::practice);
    SceneObject& trap = game.layTrap();
    // Set by hand, without her being there, so that only the trap's answer to the flag is tested.
    game.brain().playerGetCaught = true;
    game.stepOn(trap);
    EXPECT_FALSE(game.freeze().playerStuckTimer);
    EXPECT_TRUE(trap.get<house::freezeTrap>().trapActivated);
    EXPECT_EQ(trap.tag(), house::freezeTrapTag);
}

TEST(FreezeTrap, FreezesHerWhereSheStepsOnIt) {
    Hazards game;
    // Noted before the trap leaves his hands, because she is later sent from this spot.
    const Vec3 where = game.pilot.feet();
    SceneObject& trap = game.layTrap();
    game.standAt(game.parts().house.waypoints[11]->position());
    game.scene().named(antagonist::liveMarker).destroy();  // The trap's landing was heard.
    // Her goal is as far beyond the trap as she starts before it, so her way leads over it.
    game.bringHer(where, trap.position() + (trap.position() - where) * Vec3(1, 0, 1));
    ASSERT_TRUE(game.runUntil([&] { return game.brain().freeze; }, 8_s));
    EXPECT_EQ(trap.tag(), untagged);
    // Under her the trap's body stays free to move, whereas it is made kinematic when the player
    // or the spider sets it off.
    EXPECT_FALSE(trap.get<PhysicsBody>().isKinematic());
    EXPECT_FALSE(game.scene().findByName(antagonist::liveMarker));
    game.run(0.2_s);
    EXPECT_TRUE(game.parts().vorma.bones->get<ClipAnimation>().isPlaying("freezeTrap"));
}

TEST(FreezeTrap, TheSpiderSetsItOffUnheardSaveForTheMarker) {
    Hazards game(Difficulty::practice);
    SceneObject& trap = game.layTrap();
    game.standAt(game.parts().house.waypoints[11]->position());
    game.scene().named(antagonist::liveMarker).destroy();  // The trap's landing was heard.
    game.brain().vormaHearObject = false;
    game.run(0.1_s);

    game.parts().spider.spider->setPosition(trap.position());
    game.run(0.1_s);
    EXPECT_EQ(trap.tag(), untagged);
    EXPECT_FALSE(trap.get<house::freezeTrap>().trapActivated);
    EXPECT_TRUE(trap.get<PhysicsBody>().isKinematic());
    EXPECT_FALSE(game.freeze().playerStuckTimer);
    // The spider's trap leaves a marker but does not raise the heard flag, so the two have to be
    // checked apart.
    EXPECT_FALSE(game.brain().vormaHearObject);
    const SceneObject* marker = game.scene().findByName(antagonist::liveMarker);
    ASSERT_TRUE(marker);
    EXPECT_TRUE(isNear(marker->position(), trap.position(), 0.01f));
}

TEST(FreezeTrap, WhenTheIceBreaksInABearTrapHisFeetStayHeld) {
    Hazards game(Difficulty::practice);
    // The freeze is started directly, with no trap laid, so the mover's height is the only sign of
    // the bear trap.
    game.freeze().playerFreezeStuck();
    game.him().get<CharacterMover>().setHeight(2.31f);  // the height a bear trap holds him at
    ASSERT_TRUE(game.runUntil([&] { return !game.freeze().playerStuckTimer; }, 11_s));
    EXPECT_TRUE(game.parts().hud.joystickParent->isActive());
    // The controls are shown again although his speeds stay at zero: the thaw gives back the
    // buttons but not his feet.
    EXPECT_TRUE(game.isHeld());
    EXPECT_EQ(game.controller().backwardSpeed, 0);
}

TEST(FreezeTrap, ACaptureWhileFrozenCostsOneDay) {
    // The ice breaks while she holds him, or, with a longer count, while he lies in bed the next morning.
    for (const float moreSeconds : {0.0f, 9.0f}) {
        SCOPED_TRACE(moreSeconds);
        Hazards game;
        SceneObject& trap = game.layTrap();
        game.stepOn(trap);
        ASSERT_TRUE(game.freeze().playerStuckTimer);
        game.bringHer(game.pilot.feet() + Vec3(0, 0, 6), game.pilot.feet());
        ASSERT_TRUE(game.runUntil([&] { return game.brain().playerGetCaught; }, 8_s));
        // Added only once she has him, so the second pass stretches the ice by nine seconds
        // without changing how he is caught.
        game.freeze().timerCount += moreSeconds;
        ASSERT_TRUE(game.runUntil([&] { return !game.freeze().playerStuckTimer; }, 20_s));
        // With the crosshair off he is not yet in control, so the breaking ice must not bring the
        // movement buttons back early.
        if (!game.parts().hud.crosshair->isOn()) {
            EXPECT_FALSE(game.parts().hud.joystickParent->isActive());
            EXPECT_FALSE(game.parts().hud.crouchButtonParent->isActive());
        }
        game.expectAnotherDay();
        EXPECT_EQ(game.controller().forwardSpeed, player::standing.speeds.forward);
    }
}

TEST(GasCan, TheBlastHitsOneOfThoseInItWithinItsFirstSecond) {
    struct Case {
        const char* name;
        bool her, him;
        float himAfter;  ///< seconds after the blast at which he walks into it; 0 if he is there already
    };
    for (const Case& victims : {Case{"her", true, false, 0}, Case{"him", false, true, 0}, Case{"both", true, true, 0},
                                Case{"him too late", false, true, 1.2f}}) {
        SCOPED_TRACE(victims.name);
        Hazards game;
        SceneObject& can = game.scene().named("GasCan");
        const Vec3 beside = can.position() + Vec3(0, 0, -1.8f), away = game.parts().house.waypoints[11]->position();
        // A victim due at once stands 1.8 from the can before it blows; otherwise he waits far
        // away, also when he is to walk in later.
        game.standAt(victims.him && victims.himAfter == 0 ? beside : away);
        if (victims.her) game.bringHer(beside + Vec3(-1, 0, 0), beside + Vec3(-3, 0, 0));
        game.run(0.3_s);

        can.get<house::explode>().explodeNow();
        if (victims.himAfter > 0) {
            game.run(victims.himAfter);
            game.standAt(beside);
        }
        game.run(0.5_s);
        EXPECT_FALSE(can.get<MeshRenderer>().enabled());
        EXPECT_EQ(timesSounding(game, art::sounds::gasCanBlast()), 1);
        const bool herHit = game.brain().hitByGun;
        const bool himHit = game.parts().gameController->get<daycycle::endDay>().enDayStart;
        if (victims.her && victims.him) {
            // With both in reach exactly one is hit. Which of them it is stays open, so the test
            // only asks that the two results differ.
            EXPECT_NE(herHit, himHit);
        } else {
            EXPECT_EQ(herHit, victims.her);
            // For the late case this expects no hit: he arrives after 1.2 s, when the first second
            // is over.
            EXPECT_EQ(himHit, victims.him && victims.himAfter == 0);
        }
        if (himHit) game.expectAnotherDay();
    }
}

TEST(GasCan, GoesUpInFlameSmokeAndShardsWhichClearAwayAndLeavesOnlyItsBurstBottom) {
    Hazards game;
    SceneObject& can = game.scene().named("GasCan");
    game.standAt(game.parts().house.waypoints[11]->position());
    MeshRenderer* room = nullptr;
    for (const auto& object : game.scene().objects()) {
        const Cell* cell = object->tryGet<Cell>();
        // A room is found by its air: the cell whose volume contains the can shares its object
        // with the mesh that the flash should light.
        if (cell && std::ranges::any_of(cell->volume, [&](const Bounds& air) { return air.contains(can.position()); }))
            room = object->tryGet<MeshRenderer>();
    }
    ASSERT_TRUE(room);
    const Vec3 glowBefore = room->material().glow;
    // Lists the meshes now drawn in the can's tree, so swapping the whole can for the burst one
    // shows as a change of name.
    const auto drawn = [&] {
        std::vector<std::string> meshes;
        for (const MeshRenderer* renderer : can.allInTree<MeshRenderer>()) {
            if (renderer->isRunning()) meshes.push_back(renderer->mesh().name());
        }
        return meshes;
    };
    const auto airborne = [&](std::string_view name) {
        return can.findDescendant(name)->get<ParticleSystem>().particles().size();
    };
    EXPECT_THAT(drawn(), testing::ElementsAre("hazards/gas_can"));

    can.get<house::explode>().explodeNow();
    game.run(0.05_s);
    // Read 0.05 s after the blast, because the flash is brief; the last check wants the glow back
    // at exactly its old value.
    EXPECT_GT(room->material().glow.r, glowBefore.r + 0.5f) << "the flash lights the room";
    game.run(0.25_s);
    EXPECT_THAT(drawn(), testing::ElementsAre("hazards/gas_can_burst")) << "the whole can is gone";
    for (const char* name : {"Fireball", "Sparks", "Debris", "Smoke"}) EXPECT_GT(airborne(name), 20u) << name;

    game.run(12_s);
    for (const char* name : {"Flash", "Fireball", "Sparks", "Debris", "Smoke"}) EXPECT_EQ(airborne(name), 0u) << name;
    EXPECT_THAT(drawn(), testing::ElementsAre("hazards/gas_can_burst"));
    EXPECT_EQ(room->material().glow, glowBefore) << "the flash is long over";
}

TEST(LoftFloor, GivesWayUnderHimOnceAndTheLaidPlankBridgesIt) {
    Hazards game(Difficulty::practice);
    const Bounds hole = opening(Way::loftHole).box;
    // He starts 1.2 before the hole and aims 1.5 beyond it, level with its top, so the straight
    // way leads across the boards.
    const Vec3 lip{hole.centre().x, hole.max.y, hole.min.z - 1.2f};
    const Vec3 farSide{hole.centre().x, hole.max.y, hole.max.z + 1.5f};
    auto& zone = game.scene().named("PlacePlankTrigger").get<player::placePlanka>();
    auto& fall = game.scene().named("FallFloorTrigger").get<house::triggerFallFloor>();
    // The boards are copied out now because the trigger that names them is destroyed when it
    // fires, and fall must not be read after that.
    const std::array boards{fall.bit1, fall.bit2, fall.bit3, fall.bit4};

    game.standAt(lip);
    EXPECT_FALSE(zone.holeOpen);
    (void)game.pilot.stepTo(farSide);
    EXPECT_TRUE(zone.holeOpen);
    EXPECT_FALSE(game.scene().findByName("FallFloorTrigger"));
    for (const auto& board : boards) EXPECT_FALSE(board->get<PhysicsBody>().isKinematic());
    EXPECT_EQ(timesSounding(game, art::sounds::floorGivesWay()), 1);
    ASSERT_TRUE(game.runUntil([&] { return game.room() == RoomId::bedroom1; }, 4_s));
    game.run(3_s);
    // The fall alone does not end the day.
    EXPECT_EQ(game.day(), 1);
    for (const auto& board : boards) {
        // Both limits are needed: a board stuck in the hole fails the first, one that dropped
        // through the room's floor fails the second.
        EXPECT_LT(board->position().y, hole.min.y - 1) << "it has fallen into the room below";
        EXPECT_GT(board->position().y, planOf(RoomId::bedroom1).floor()) << "and lies on its floor";
    }

    game.give(Item::planka);
    game.standAt(lip);
    ASSERT_TRUE(game.pilot.press("PlacePlankButton"));
    game.run(0.2_s);
    EXPECT_TRUE(game.scene().named("PlankaHole").isActive());
    // Laying the plank uses it up.
    EXPECT_FALSE(game.parts().gameController->get<player::InventoryController>().haveplanka);
    EXPECT_TRUE(game.pilot.stepTo(farSide));
    EXPECT_EQ(game.room(), RoomId::lumberLoft);
}

TEST(LoftFloor, AtTheHoleAPlankLyingLooseIsHintedOnceAndTheGhostShowsOnlyWhileHeHoldsOne) {
    Hazards game(Difficulty::practice);
    const Bounds hole = opening(Way::loftHole).box;
    const Vec3 lip{hole.centre().x, hole.max.y, hole.min.z - 1.2f};
    const Vec3 back{hole.centre().x, hole.max.y, hole.min.z - 4};
    auto& zone = game.scene().named("PlacePlankTrigger").get<player::placePlanka>();
    auto& inventory = game.parts().gameController->get<player::InventoryController>();
    const auto hinted = [&] { return inventory.MaybeUsePlanksText->isActive(); };
    const auto walkUp = [&] {
        game.standAt(back);
        // The wait happens away from the hole, so a hint seen after stepping up belongs to this
        // approach.
        game.run(3.5_s);  // and any hint has gone
        game.standAt(lip);
        game.run(0.1_s);
    };
    // The hole is opened by hand, which skips the collapse and leaves him in the loft.
    zone.holeOpen = true;
    // The house has planks of its own; switching them off makes the first approach one with none
    // lying about.
    for (const Ref<SceneObject>& spare : game.scene().findAllByTag("plankawalk")) spare->setActive(false);

    walkUp();
    EXPECT_FALSE(hinted()) << "no plank lies about";
    game.standAt(back);
    game.give(Item::planka);
    game.run(0.2_s);
    ASSERT_TRUE(game.pilot.press("DropButton"));
    // The same plank lies there on both approaches, so only the earlier hint can explain why the
    // second brings none.
    for (const bool first : {true, false}) {
        walkUp();
        EXPECT_EQ(hinted(), first);
    }

    game.give(Item::planka);
    game.run(0.1_s);
    EXPECT_TRUE(zone.highlightPlanka->isActive());
    EXPECT_TRUE(zone.PlaceButton->isActive());
    ASSERT_TRUE(game.pilot.press("DropButton"));
    game.run(0.1_s);
    EXPECT_FALSE(zone.highlightPlanka->isActive());
    EXPECT_FALSE(inventory.plankaHighlighted);
    // The button may outlast the ghost for a while. If it does, pressing it with empty hands must
    // lay nothing, which the last check confirms.
    if (zone.PlaceButton->isActive()) {
        EXPECT_TRUE(game.pilot.press("PlacePlankButton"));
    }
    game.run(0.2_s);
    EXPECT_FALSE(game.scene().named("PlankaHole").isActive());
}

TEST(Tripwire, RingsTheBellAndCallsHerEachTimeHeWalksThrough) {
    Hazards game(Difficulty::practice);
    const Pose& wire = game.parts().house.attic.tripwire;
    SceneObject& bell = game.scene().named("KlockaHolder");
    game.standAt(wire.apply({0, 0, -1.5f}));
    // He starts at -1.5, so the first pass crosses the wire forwards and the second brings him
    // back over it.
    for (const float side : {1.5f, -1.5f}) {
        game.brain().vormaHearObject = false;
        // Without this the marker from the first crossing would pass for one left by the second.
        if (SceneObject* marker = game.scene().findByName(antagonist::liveMarker)) marker->destroy();
        game.run(0.1_s);
        ASSERT_TRUE(game.pilot.stepTo(wire.apply({0, 0, side})));
        EXPECT_TRUE(game.brain().vormaHearObject);
        EXPECT_TRUE(bell.get<ClipAnimation>().isPlaying(house::klockaRinger::ringClip));
        EXPECT_EQ(timesSounding(game, art::sounds::tripwireBell()), 1);
        const SceneObject* marker = game.scene().findByName(antagonist::liveMarker);
        ASSERT_TRUE(marker);
        EXPECT_TRUE(isNear(marker->position(), game.scene().named("TripwireTrigger").position(), 0.01f));
        // Lets the bell fall silent, so that the count of one on the next pass is that of a new
        // ring.
        game.run(3.5_s);
    }
}

}  // namespace
