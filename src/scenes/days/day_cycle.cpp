/*
 * Wires the scripts that carry the game from one day to the next: waking up, being caught, the two
 * ways a day ends, and leaving for the menu. wireDayCycle runs the steps in order, and the order
 * matters: addMornings fills startNewDay, and wireEnding then copies many of its fields into both
 * endings, so that they act on the same objects. When everything is connected, the player and his
 * controls are switched off for the first morning. sitThroughFirstMorning later watches one of
 * those controls to learn when the morning is over.
 */
#include "scenes/days/day_cycle.h"

#include "antagonist/restart.h"
#include "art/furnishings/gore.h"
#include "daycycle/capture.h"
#include "daycycle/capture_under_bed.h"
#include "daycycle/leaving.h"
#include "daycycle/switching.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "player/items/pick_up.h"
#include "scenes/days/bed_rig.h"
#include "scenes/days/screens.h"
#include "scenes/days/views.h"
#include "scenes/items/items.h"

namespace scenes {
namespace {

using namespace daycycle;

/// Off. Two clusters in every room that is high enough for them to clear a head.
SceneObject& addHangingBlood(Scene& scene) {
    SceneObject& all = scene.create("BloodHanging");
    all.setActive(false);
    const Mesh cluster = scene.load(art::hangingBlood());
    Random dice;
    for (const RoomPlan& room : roomPlans()) {
        // Rooms with another kind of roof are left out too, since the clusters are hung at one
        // height, floor plus room height.
        if (room.roof != Roof::flat || room.height < 5) continue;
        const Bounds area = room.areas.front().between(room.floor(), room.floor() + room.height);
        for (const float side : {-0.2f, 0.2f}) {
            // The offset is a share of the area's size from its centre. In an area 10 wide and 5
            // high with its floor at 0, the clusters hang 2 to either side of the middle, and 2.5
            // + 5 * 0.5 = 5 puts them at the ceiling. The depth varies by chance. Only the room's
            // first area is used.
            const Vec3 place = area.centre() + area.size() * Vec3(side, 0.5f, dice.spread(0.2f));
            all.addChild("HangingBlood", {place, fromEuler({0, dice.between(0, 360), 0})}).add<MeshRenderer>(cluster);
        }
    }
    return all;
}

// The endings read their shared fields from the script filled here, so a field left empty here is
// left empty there as well.
startNewDay& addMornings(Scene& scene, const GameParts& parts) {
    const HudParts& hud = parts.hud;
    auto& days = parts.gameController->add<startNewDay>();
    days.gameController = parts.gameController;
    addMorningScreens(hud, days);
    // The camera's pose at this moment becomes the end of every wake-up, so the player must
    // already stand where he is to get up. Moving him afterwards would make the view jump when it
    // passes to his own camera.
    addBedRig(scene, parts.house.upper.cot, parts.player.camera->pose(), days);
    days.soundHolder2 = parts.sound.bed(Ambience::house);
    days.musicHolder = parts.sound.music;
    days.musicHolderNightmare = parts.sound.nightmareMusic;

    days.Player = parts.player.body;
    days.playerCam = days.clipPlaneHolder = parts.player.camera;
    days.savedValue = parts.player.sensitivity;
    days.joystick = hud.joystickParent;
    days.joystickTexture = hud.stickKnob;
    days.joystickRingTexture = hud.stickRing;
    days.crouchButton = hud.crouchButtonParent;
    days.optionButton = hud.optionsButton;
    days.allBedButtons = hud.allBedButtons;
    days.mittPrick = hud.crosshair;

    days.Vorma = parts.vorma.root;
    days.VormaEye = parts.vorma.eye;
    days.VormaEyeColor = parts.vorma.brain->vormaEyeColor;
    days.doorRoom2 = parts.house.doors.at(Way::bedroom3Door);
    days.KnarrandeGolv = parts.creakingFloors.ordinary;
    days.KnarrandeGolvExtreme = parts.creakingFloors.extreme;
    days.Teddy = lyingItemTemplate(scene, Item::teddy);
    days.bloodHanging = addHangingBlood(scene);
    return days;
}

void wireCapture(const GameParts& parts) {
    // playerCaught is fetched, not added: it has to be on the player's body before this runs.
    auto& capture = parts.player.body->get<playerCaught>();
    capture.vorma = parts.vorma.root;
    // His head turns about a point below his eye, so it aims that much below her face.
    capture.vormaEye = parts.vorma.root->addChild("FaceAim", {{0, 2.3f, 0.2f}});
    capture.playerEye = parts.player.head;
    capture.speed = 12;
    // The script has a separate field for each role, and here one object plays several of them.
    capture.player = capture.dooropener = capture.seeHolder = parts.player.body;
    capture.footstepScriptHolder = capture.MainCam = parts.player.camera;
    capture.soundHolder = parts.player.soundBank;
    capture.gameController = parts.gameController;
    capture.playerHukaKnapp = parts.hud.crouchButton;
    capture.joystick = parts.hud.joystickParent;
    capture.swipe = parts.hud.lookPad->self();
    capture.duckaKnapp = parts.hud.crouchButtonParent;
    // The brain's options button is filled in here as well, because wireVorma does not set it.
    capture.optionButton = parts.vorma.brain->optionButton = parts.hud.optionsButton;
}

// Serves both endings through their common base. Most fields come from `days`, which must be
// complete, and the rest from the parts; what only one ending has is set in addEndings.
void wireEnding(DayEnding& ending, const startNewDay& days, const GameParts& parts) {
    ending.blackScreenTexture = days.blackScreenTexture;
    ending.daysCountHolder = ending.furnitureHolder = parts.gameController;
    ending.playerBedAnim = ending.playerInBedCam = days.playerInBed;
    ending.Vorma = days.Vorma;
    ending.Player = ending.DoorHolder = ending.PickUpHolder = days.Player;
    ending.playerCam = days.playerCam;
    ending.joystick = days.joystick;
    ending.joystickTexture = days.joystickTexture;
    ending.joystickRingTexture = days.joystickRingTexture;
    ending.crouchButton = days.crouchButton;
    ending.optionButton = days.optionButton;
    ending.dropButtonHolder = parts.hud.dropButtonHolder;
    ending.shootButtonHolder = parts.hud.fireButtonHolder;
    ending.remoteAndSprayButtonParent = parts.hud.remoteAndSprayButtonParent;
    ending.mittPrick = days.mittPrick;
    ending.soundHolder2 = days.soundHolder2;
    ending.teddyMusicHolder = parts.vorma.teddyMusic;
    ending.vormaHuntMusicHolder = parts.vorma.huntMusic;
}

void addEndings(Scene& scene, const startNewDay& days, const GameParts& parts) {
    auto& end = parts.gameController->add<endDay>();
    wireEnding(end, days, parts);
    end.gameController = parts.gameController;
    end.playerHead = parts.player.head;
    end.swipe = parts.hud.lookPad->self();
    end.Sound1 = parts.sound.bed(Ambience::cellar);
    end.Sound2 = parts.sound.bed(Ambience::house);
    end.Sound3 = parts.sound.bed(Ambience::attic);
    for (const Ambience far : {Ambience::tunnel, Ambience::oldWing, Ambience::yard}) {
        end.farBeds.push_back(parts.sound.bed(far));
    }
    end.VormaEyeLock = parts.vorma.brain->vormaLock;
    end.VormaBlindSensor = parts.vorma.blindSensor;

    auto& underBed = parts.gameController->add<playerCaughtUnderBed>();
    wireEnding(underBed, days, parts);
    underBed.allBedButtons = parts.hud.allBedButtons;
    // The drop button and her starting place are copied from the hands as they are now. If the
    // hands were wired after this, both endings would keep what was there before.
    const auto& hands = parts.player.body->get<player::PickUp>();
    underBed.dropButton = hands.dropObjectButton;
    underBed.playerHukaKnapp = parts.hud.crouchButton;

    // One object marks the player's start for both endings, so moving it changes both.
    end.PlayerStartPos = underBed.PlayerStartPos = scene.create("PlayerStartPos", standingOn(parts.house.playerStart));
    end.VormaStartPos = underBed.VormaStartPos = hands.VormaStartPos;
}

void addWayToMenu(const GameParts& parts) {
    auto& leaving = parts.gameController->add<FetchAds>();
    // The cover is made now but switched off, so that it hides nothing until he leaves.
    leaving.blackScreen = addBlackScreen(parts.hud, "LeavingCover", screenOrder::cover).self();
    leaving.blackScreen->setActive(false);
    leaving.vorma = parts.vorma.root;
}

}  // namespace

void wireDayCycle(Scene& scene, const GameParts& parts) {
    addBloodOverlays(parts.hud, parts.gameController->add<player::playerInBeartrap>());
    parts.gameController->add<antagonist::vormaRestart>();
    // This must come before addEndings, which takes the filled script as its source.
    const startNewDay& days = addMornings(scene, parts);
    wireCapture(parts);
    addEndings(scene, days, parts);
    addWayToMenu(parts);
    addDayViews(scene, parts);

    scene.app().graphics().fog = {.start = 2, .end = 19};
    // This is done last, when the player's pose and parts have been read. The crosshair is among
    // the things switched off, and sitThroughFirstMorning depends on that.
    switchAll(false, {days.Player, days.joystick, days.crouchButton, days.optionButton, days.mittPrick});
    // The stick's pictures are made transparent as well, so switching the joystick on does not
    // show them until their alpha is raised.
    days.joystickTexture->setAlpha(0);
    days.joystickRingTexture->setAlpha(0);
}

// The crosshair serves as the sign that he has his controls, since wireDayCycle switched it off.
// If it is already on, no frame is run. After 300 frames the wait ends without any report, so a
// caller that depends on the controls should check for them.
void sitThroughFirstMorning(Application& app) {
    const SceneObject& crosshair = *app.scene().named(names::gameController).get<startNewDay>().mittPrick;
    for (int frame = 0; frame < 300 && !crosshair.isOn(); ++frame) app.advance(Clock::longestFrame);
}

}  // namespace scenes
