/*
 * Plays out a player's capture or death in the moments before the day ends. Other scripts raise a
 * flag, onFrame polls the flags, and startSequence picks one routine, which stops him, takes his
 * controls and empties his hands. Each of these routines ends in handOver, which lowers the flags
 * and starts endDay::EndDay. The brain's playerCaughtLastTime decides whether he also falls when
 * she or the spider takes him; after an explosion or a long fall he falls in any case.
 */
#include "daycycle/capture.h"

#include "antagonist/restart.h"
#include "antagonist/vorma.h"
#include "common/turning.h"
#include "daycycle/day_end.h"
#include "daycycle/sound/sound_bank.h"
#include "daycycle/switching.h"
#include "house/use/open_doors.h"
#include "platform/render/camera.h"
#include "player/body/controller.h"
#include "player/body/crouch.h"
#include "player/body/footsteps.h"
#include "player/body/look.h"
#include "player/damage_overlays.h"
#include "player/items/inventory.h"
#include "player/items/pick_up.h"

namespace daycycle {
namespace {

using antagonist::EnemyAIVorma;

constexpr float blowSeconds = 0.8f, handOverSeconds = 0.2f;

}  // namespace

void playerCaught::onStart() {
    playerStop = findByName(names::mainCamera);
    playerStopscript = Ref<ScriptComponent>(playerStop->get<player::CameraFollowExample>());
}

void playerCaught::onFrame() {
    if (player->isActive()) forgetHidingPlaces();
    // A flag raised while a sequence runs has to wait, and handOver lowers it with the rest, so it
    // starts no second sequence.
    if (sequence_.isOver()) startSequence();
    if (startFOV) zoom();
}

/// He is off while he hides, so these hold for just that long.
void playerCaught::forgetHidingPlaces() {
    auto& brain = vorma->get<EnemyAIVorma>();
    brain.playerHidingUnderBed = brain.hidingUnderBed1 = brain.hidingUnderBed2 = brain.hidingUnderBed3 = false;
    brain.playerHidingInCoffin = brain.hidingInCoffin4 = false;
    brain.playerHidingInCoffinBackyard = brain.hidingInCoffinBY = false;
    brain.playerHidingInCar = brain.hidingInCar = false;
}

void playerCaught::startSequence() {
    if (vormaTakePlayer) {
        sequence_ = startRoutine(faceVorma());
    } else if (spiderBitePlayer || explodingPlayer) {
        // This stays up through the night until endDay::resetVorma lowers it.
        vorma->get<EnemyAIVorma>().dontHitPlayer = true;
        sequence_ = startRoutine(spiderBitePlayer ? faceSpider() : playerExplode());
    }
}

void playerCaught::zoom() {
    float& fieldOfView = playerStop->get<Camera>().fieldOfView;
    // The view narrows by 100 a second, so from 60 it reaches 30 in about 0.3 seconds. From then
    // on stopFOV blocks it: faceVorma sets the view back to 60 for the fall, and a startFOV raised
    // again must not narrow it.
    if (fieldOfView <= 30) {
        stopFOV = true;
        startFOV = false;
    } else if (!stopFOV) {
        fieldOfView -= 100 * frameTime();
    }
}

TimedRoutine playerCaught::faceVorma() {
    // Read once, so that watch and the waits below last equally long: 0.2 seconds, or 1.0 with the
    // blow.
    const bool strikes = vorma->get<EnemyAIVorma>().playerCaughtLastTime;
    startRoutine(watch(vormaEye, handOverSeconds + (strikes ? blowSeconds : 0)));
    stopWalking();
    gameController->get<player::playerInBeartrap>().playerHit();
    takeControls();
    hideWaysIn();
    dropItem();
    // The exchange returns the old value, so only the first capture screams. faceSpider raises the
    // flag too, which keeps a later capture in the same night silent.
    if (!std::exchange(soundPlaying, true)) scream();
    if (strikes) {
        co_await seconds(blowSeconds);
        playerStop->get<Camera>().fieldOfView = normalFieldOfView;
        collapse();
    }
    co_await seconds(handOverSeconds);
    handOver();
}

TimedRoutine playerCaught::faceSpider() {
    startRoutine(watch(spiderPos, handOverSeconds));
    stopWalking();
    takeControls();
    hideWaysIn();
    dropItem();
    soundPlaying = true;
    if (vorma->get<EnemyAIVorma>().playerCaughtLastTime) collapse();
    co_await seconds(handOverSeconds);
    handOver();
}

TimedRoutine playerCaught::fallingDead() {
    stopWalking();
    gameController->get<player::playerInBeartrap>().playerStuck();
    playerHukaKnapp->get<player::playerCrawl>().standUp();
    takeControls();
    dropItem();
    playerEye->setLocalEulerAngles(Vec3(0));  // The camera falls along the head's own axis, which must point down.
    collapse();
    if (vorma->get<EnemyAIVorma>().ragdollSpawn) gameController->get<antagonist::vormaRestart>().playerFallDead = true;
    co_await seconds(handOverSeconds);
    handOver();
}

TimedRoutine playerCaught::watch(Ref<SceneObject> target, float duration) {
    for (float watched = 0; watched < duration; watched += frameTime()) {
        turnToward(target->position());
        co_await nextFrame();
    }
}

void playerCaught::turnToward(Vec3 point) {
    const Vec3 way = point - playerEye->position();
    playerEye->setRotation(lookRotation(swingToward(playerEye->forward(), way, speed * frameTime())));
}

void playerCaught::stopWalking() {
    footstepScriptHolder->get<player::Footsteps>().stopwalk();
    player->get<player::FPSControllerNEW>().setSpeeds({0, 0, 0});
}

void playerCaught::takeControls() {
    switchAll(false, {joystick, swipe, duckaKnapp, optionButton, trapButton, trapBar});
    switchAll(false, {bedButton1, bedButton2, bedButton3});
    playerStopscript->setEnabled(false);
    if (removeBar) removeBar->setFillAmount(0);
}

void playerCaught::hideWaysIn() {
    switchAll(false, {CoffinButton1, CoffinButton2, CarButton});
}

void playerCaught::dropItem() {
    dooropener->get<house::openDoors>().playerTaken = true;
    seeHolder->get<player::PickUp>().playerTaken = true;
    gameController->get<player::InventoryController>().CheckInventory();
}

void playerCaught::scream() {
    auto& sounds = soundHolder->get<soundEffects>();
    if (isNightmare(settings())) {
        sounds.playerCaughtNightmare();
    } else {
        sounds.playerCaught();
    }
}

void playerCaught::collapse() {
    auto& clips = MainCam->get<ClipAnimation>();
    // The end of a day leaves this clip at a speed of -50, so it has to be set forward again
    // before each fall.
    clips.setSpeed(deathClip, 1);
    clips.crossFade(deathClip);
}

void playerCaught::handOver() {
    // Lowered here, or onFrame would start the sequence again once this one is over. soundPlaying
    // and the two zoom flags keep their values until forgetCapture.
    vormaTakePlayer = spiderBitePlayer = explodingPlayer = false;
    startRoutine(gameController->get<endDay>().EndDay());
}

void playerCaught::forgetCapture() {
    vormaTakePlayer = spiderBitePlayer = explodingPlayer = false;
    soundPlaying = startFOV = stopFOV = false;
}

}  // namespace daycycle
