/*
 * Turns the end of one day into the next morning. EndDay lets the picture go black and then resets
 * in the dark: first the player, then where both of them are, then the buttons and her state.
 * Last, beginNextDay starts the routines for the furniture and the new day. DayEnding holds the
 * steps that playerCaughtUnderBed also uses on a timetable of its own.
 */
#include "daycycle/day_end.h"

#include "antagonist/restart.h"
#include "antagonist/spider/spider.h"
#include "antagonist/vorma.h"
#include "daycycle/capture.h"
#include "daycycle/door_reset.h"
#include "daycycle/furniture_reset.h"
#include "daycycle/morning.h"
#include "daycycle/sound/ambience.h"
#include "daycycle/sound/music.h"
#include "daycycle/switching.h"
#include "house/use/open_doors.h"
#include "platform/render/camera.h"
#include "player/body/controller.h"
#include "player/body/look.h"
#include "player/frost_overlay.h"
#include "player/hiding/beds.h"
#include "player/items/pick_up.h"

namespace daycycle {
namespace {

using antagonist::EnemyAIVorma;

// Runs the clip backwards at fifty times its speed, so a clip of three seconds is back at its
// first pose in 0.06. The speed stays on the clip, and whoever plays it forward next must set it
// again.
void runBackToStart(SceneObject& object, std::string_view clip) {
    auto& clips = object.get<ClipAnimation>();
    clips.setSpeed(clip, -50);
    clips.play(clip);
}

}  // namespace

void DayEnding::beartrapDestroy() {
    beartraps = scene().findAllByTag("BearTrapActivated");
    for (const auto& trap : beartraps) trap->destroy();
}

void DayEnding::silenceMusic() {
    teddyMusicHolder->get<fadeUpDownTeddyMusic>().playerCaught = true;
    vormaHuntMusicHolder->get<fadeUpDownVormaHunt>().playerCaught = true;
}

// Also finds the look script that endDay::resetPlayer switches back on, so EndDay has to call this
// first.
void DayEnding::levelLook() {
    playerStop = findByName(names::mainCamera);
    playerStopscript = Ref(playerStop->get<player::CameraFollowExample>());
    playerStopscript->rotationx = 0;
}

void DayEnding::setTaken(bool taken) {
    DoorHolder->get<house::openDoors>().playerTaken = taken;
    PickUpHolder->get<player::PickUp>().playerTaken = taken;
}

void DayEnding::sendBothHome() {
    playerInBedCam->setActive(true);
    Player->setActive(false);
    Player->setPose(PlayerStartPos->pose());
    // Switching her off ends her routines. She is on again straight away, and it is the disabled
    // brain that keeps her still.
    Vorma->setActive(false);
    Vorma->setPosition(VormaStartPos->position());
    Vorma->setActive(true);

    auto& brain = Vorma->get<EnemyAIVorma>();
    brain.playerGetCaught = brain.attackingPlayer = brain.huntPlayer = false;
    // Her chase ends with the night too, or she would wake still following him and run to where he wakes.
    brain.setOutAfresh();
    brain.setEnabled(false);
    brain.playerInHole = brain.spiderIsDead = false;
}

void DayEnding::hideControls(float stickAlpha) {
    joystickTexture->setAlpha(stickAlpha);
    joystickRingTexture->setAlpha(stickAlpha);
    switchAll(false, {joystick, crouchButton, optionButton, mittPrick, bastuSteamHolder});
    switchAll(true, {dropButtonHolder, shootButtonHolder, remoteAndSprayButtonParent});
}

/// These routines belong to "GameController", and so outlive the one that calls this.
void DayEnding::beginNextDay() {
    runBackToStart(*playerBedAnim, wakeUp::dazed);
    startRoutine(furnitureHolder->get<furnitureControlls>().cleanUp());
    startRoutine(daysCountHolder->get<startNewDay>().newDay());
    daysCountHolder->get<resetDay>().resetDays();
    beartrapDestroy();
}

TimedRoutine endDay::EndDay() {
    if (enDayStart) co_return;
    soundHolder2->get<backgroundSound>().fadeDown = true;
    // Raised before the first wait, so that a second call during the seven seconds returns at the
    // check above.
    enDayStart = true;
    co_await seconds(2);

    levelLook();
    silenceMusic();
    auto& frost = gameController->get<player::PlayerFreeze>();
    frost.freezeON = false;
    frost.freezeOFF = true;
    blackScreenTexture->crossFadeOpacity(1, 0.8f);
    co_await seconds(2);

    // The screen has been black since 2.8 seconds, so the camera's jump back up at 4 seconds is
    // not seen.
    runBackToStart(*playerCam, deathClip);
    co_await seconds(3);

    // There must be no wait from here on. playerCaught, which sits on the player, starts this
    // routine, and sendBothHome switches the player off; a wait after that would end the routine
    // with enDayStart still raised, and no later day could end.
    resetPlayer();
    sendBothHome();
    resetButtons();
    resetVorma();
    beginNextDay();
    Sound1->get<backgroundSound>().fadeDown = true;
    crossFadeBeds(*Sound3, *Sound2);
    for (const auto& bed : farBeds) bed->get<backgroundSound>().fadeDown = true;
    enDayStart = false;
}

void endDay::resetPlayer() {
    playerStopscript->setEnabled(true);
    swipe->setActive(true);
    playerCam->get<Camera>().fieldOfView = normalFieldOfView;
    playerCam->get<ClipAnimation>().sample(deathClip, 0);  // A second death in the dark has played it again.
    playerCam->setLocalEulerAngles(Vec3(0));
    playerHead->setLocalEulerAngles(Vec3(0));
    Player->get<player::FPSControllerNEW>().setSpeeds(player::standing.speeds);
    setTaken(false);
    PickUpHolder->get<player::PickUp>().dropObject = false;
    Player->get<playerCaught>().forgetCapture();
}

void endDay::resetButtons() {
    hideControls(0);
    switchAll(false, {brunnsvevButton, bedButton1, bedButton2, bedButton3});
    switchAll(false, {spraySoundHolder, sprayButton, remoteButton});
    for (const auto& button : {coffinButton1, coffinButton2, carButton}) {
        button->get<player::HideButton>().PlayerHiding = false;
        button->setActive(false);
    }
    // playerCaught::takeControls switched these off. They are on again for the next day, while the
    // button's image stays disabled.
    switchAll(true, {trapButton, trapBar});
    if (trapButtonUI) trapButtonUI->setEnabled(false);
}

void endDay::resetVorma() {
    auto& brain = Vorma->get<EnemyAIVorma>();
    brain.playerFallDeath = brain.dontHitPlayer = false;
    brain.hitByPepper = brain.hitByPepperStart = brain.vormaPepperReact = false;
    brain.VormaGonnaSmack = brain.vormaStandBesideCar = false;
    switchAll(false, {VormaEyeLock, VormaBlindSensor});
    // Switching her off has ended the routine that was to leave her fallen figure, so she simply gets up.
    if (brain.isKnockedOut() && brain.vormaDisaper->isOn()) gameController->get<antagonist::vormaRestart>().noArrow();
    if (Spider && Spider->isActive()) Spider->get<antagonist::spiderControll>().vormaCaughtPlayerReset();
    // The cell is put back only if he was in it when the day ended; otherwise its door and
    // triggers keep their state.
    if (!brain.playerInPrison) return;
    brain.playerInPrison = brain.prisondoorClosed = false;
    resetCell();
}

void endDay::resetCell() {
    switchAll(false, {cameraSee, prisonDoorTrigger, prisonGallerColliders});
    prisonGaller->get<Collider>().setEnabled(true);
    if (findByName("prisonDoor")) prisonDoor->setTag(untagged);
}

}  // namespace daycycle
