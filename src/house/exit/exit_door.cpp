/*
 * Fits the front door with the locks that the difficulty and the extra-locks setting call for, and
 * decides whether a turned key ends the game. Placing happens in the frame loop, once for each
 * difficulty. The flags for locks taken off are set from elsewhere and read when the key turns;
 * the test there must agree with what was placed, or the player would face a lock that he has no
 * means to open. The planks run by themselves and fall once their hinge is gone.
 */
#include "house/exit/exit_door.h"

#include "antagonist/vorma.h"
#include "daycycle/sound/sound_bank.h"
#include "house/use/open_doors.h"
#include "platform/application.h"
#include "platform/physics/joints.h"
#include "platform/render/mesh_renderer.h"
#include "player/body/controller.h"
#include "player/body/footsteps.h"
#include "player/items/pick_up.h"

namespace house {

void CheckExitDoor::onFrame() {
    const Difficulty difficulty = difficultyOf(settings());
    // A reference, so that setting `placed` below marks the member belonging to this difficulty.
    bool& placed = placedFlag(difficulty);
    if (placed) return;
    const bool everyLock = settings().get(keys::extraLocks) == 1;
    const auto showMotor = [this] { extraLockExtreme->setActive(true); };

    // Easy keeps looking at the setting until it has something to place.
    if (difficulty != Difficulty::easy) placed = true;
    // With the setting off, normal and practice get the padlock alone, hard adds the battery lock,
    // extreme adds the motor as well, and easy gets nothing. With it on, each of them gets all
    // three.
    switch (difficulty) {
        case Difficulty::normal:
        case Difficulty::practice:
            if (everyLock) {
                ExtralockTimerHard();
                showMotor();
            }
            ExtralockTimer();
            if (difficulty == Difficulty::practice) hideVorma();
            break;
        case Difficulty::easy:
            if (!everyLock) return;
            ExtralockTimerHard();
            showMotor();
            ExtralockTimer();
            placed = true;
            break;
        case Difficulty::hard:
            if (everyLock) showMotor();
            ExtralockTimer();
            ExtralockTimerHard();
            break;
        case Difficulty::extreme:
            ExtralockTimer();
            ExtralockTimerHard();
            showMotor();
            break;
    }
}

bool& CheckExitDoor::placedFlag(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::easy: return easyDiff;
        case Difficulty::hard: return hardDiff;
        case Difficulty::extreme: return extremeDiff;
        case Difficulty::practice: return practiseDiff;
        case Difficulty::normal: break;
    }
    return normalDiff;
}

bool CheckExitDoor::wantsEveryLock(Difficulty difficulty) const {
    return difficulty == Difficulty::extreme || settings().get(keys::extraLocks) == 1;
}

void CheckExitDoor::ExtralockTimer() {
    extraLock->setActive(true);
    extraLockPlaced = true;
    showOneOf(padlockCodePL);
}

void CheckExitDoor::ExtralockTimerHard() {
    extraLockHard->setActive(true);
    showOneOf(battery);
}

/// By now the stored number is the one drawn for the next run, so any of the five can come with any layout.
void CheckExitDoor::showOneOf(const std::array<Ref<SceneObject>, 5>& objects) const {
    const int number = settings().get(keys::itemLayout);
    // The layouts count from 1 and the array from 0: 1 to 4 pick the object at the same index, and
    // 5 wraps round to index 0. Any other number shows nothing.
    if (number >= 1 && number <= 5) objects[std::size_t(number % 5)]->setActive(true);
}

void CheckExitDoor::hideVorma() const {
    Vorma->get<Collider>().setEnabled(false);
    VormaSkin->get<MeshRenderer>().setEnabled(false);
    VormaBone->setActive(false);
}

TimedRoutine CheckExitDoor::openExitdoor() {
    const Difficulty difficulty = difficultyOf(settings());
    // Refused before anything is stopped, so the player can go on and try the key again later.
    if (!isUnlocked(difficulty)) co_return sayNotYet();

    stopEverybody();
    soundHolder->get<daycycle::soundEffects>().openExitDoor();
    blackScreenTexture->crossFadeOpacity(1, 0.1f);
    // Everything is halted by now, and the screen stays black for these five seconds while the
    // door is heard.
    co_await seconds(5);
    app().loadScene(sceneNames::ending);
}

bool CheckExitDoor::isUnlocked(Difficulty difficulty) const {
    // These five are needed on every difficulty; the extra locks come on top.
    if (!(lampa1ok && lampa2ok && planka1Bort && planka2Bort && hangLockBort)) return false;
    const bool codeGiven = extraLockPlaced && DpadlockBort;
    if (wantsEveryLock(difficulty)) return codeGiven && batteryLockOk && extremeLockOk;
    if (difficulty == Difficulty::hard) return codeGiven && batteryLockOk;
    // Easy, normal and practice without the setting: a padlock that was placed must be off, and
    // one that was never placed does not count. Easy therefore opens with the five alone.
    return codeGiven || !extraLockPlaced;
}

void CheckExitDoor::sayNotYet() const {
    CantopenDoorYetText->setActive(true);
    auto& hands = seeHolder->get<player::PickUp>();
    hands.textTimerOnOff = true;
    // Starts the hint's time afresh, so a second try shows it for the full time again.
    hands.textTimer = 0;
}

void CheckExitDoor::stopEverybody() {
    playerStop = findByName(names::mainCamera);
    playerStopscript = Ref(playerStop->get<player::CameraFollowExample>());
    Vorma->get<antagonist::EnemyAIVorma>().setEnabled(false);
    footstepScriptHolder->get<player::Footsteps>().stopwalk();
    auto& legs = player->get<player::FPSControllerNEW>();
    legs.forwardSpeed = legs.backwardSpeed = legs.sidestepSpeed = 0;
    playerStopscript->setEnabled(false);

    for (const auto& control : {swipe, joystick, crouchButton}) control->setActive(false);
    if (trapButton) trapButton->setActive(false);
    if (removeBar) removeBar->setFillAmount(0);
    if (trapBar) trapBar->setActive(false);
    // Both scripts of the player's hands are told that he is taken, besides his legs and his view
    // being stopped.
    dooropener->get<openDoors>().playerTaken = true;
    seeHolder->get<player::PickUp>().playerTaken = true;
}

void NailedPlank::onFrame() {
    if (self().tryGet<HingeJoint>()) return;
    // Released to the physics first, then pushed. The spin is about a level axis square to the
    // push, so the top tips the way the plank flies.
    auto& body = get<PhysicsBody>().setKinematic(false);
    body.setVelocity(self().forward() * 1.2f);
    body.setAngularVelocity(glm::cross(axis::up, self().forward()));
    // Switched off so that the push is given once and not on every frame.
    setEnabled(false);
}

}  // namespace house
