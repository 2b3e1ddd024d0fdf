/*
 * Ends a chase, with the player caught in the open or found in a hiding place that she saw him
 * enter. For a hider, targetSeenHider sends her to his place, checkHidingPlaces starts a count
 * once she is near, and closeInOnHider takes his buttons away when it is full. A bed ends the day
 * by a routine of its own; the open, the coffins and the car go through Playercaught, which seizes
 * him with or without a blow. The counts at bed, coffin and car share timerBed.
 */
#include "antagonist/brain/gait.h"
#include "antagonist/spider/spider.h"
#include "antagonist/vorma.h"
#include "daycycle/capture.h"
#include "daycycle/capture_under_bed.h"
#include "daycycle/sound/music.h"
#include "daycycle/sound/sound_bank.h"
#include "house/car/readiness.h"
#include "player/body/crouch.h"
#include "player/damage_overlays.h"
#include "player/hiding/beds.h"

namespace antagonist {
namespace {

// She must be nearer than 4 to the hiding place, and her time there must add up to 3 seconds.
constexpr float hidingPlaceReach = 4, discoverySeconds = 3;

using Flag = bool EnemyAIVorma::*;
using Part = Ref<SceneObject> EnemyAIVorma::*;

// Pointers to members tie a bed's flag to its spot, camera and sounds, so that the loops below
// need no branch for a particular bed.
constexpr struct {
    Flag occupied;
    Part spot, view, sounds;
} beds[] = {
    {&EnemyAIVorma::hidingUnderBed1, &EnemyAIVorma::bedtargetTemp1, &EnemyAIVorma::bedCam1,
     &EnemyAIVorma::soundHolder1},
    {&EnemyAIVorma::hidingUnderBed2, &EnemyAIVorma::bedtargetTemp2, &EnemyAIVorma::bedCam2,
     &EnemyAIVorma::soundHolder2},
    {&EnemyAIVorma::hidingUnderBed3, &EnemyAIVorma::bedtargetTemp3, &EnemyAIVorma::bedCam3,
     &EnemyAIVorma::soundHolder3},
};

}  // namespace

void EnemyAIVorma::tryToCatch() {
    const bool outOfHerHands = playerHidingUnderBed || playerHidesInCoffinOrCar() || playerInHole;
    if (playerGetCaught || distance >= attackDistance || !seePlayer || !isUpAndAbout() || outOfHerHands) return;
    playerGetCaught = attackingPlayer = true;
    startRoutine(Playercaught());
    turnToward(playerPos->position());
}

/// She knows where he went only if she saw him go.
void EnemyAIVorma::targetSeenHider() {
    if (!vormaIsFollow || !seePlayer) return;
    if (playerHidingUnderBed) {
        for (const auto& bed : beds) {
            if (this->*bed.occupied) target = this->*bed.spot;
        }
        // With sight dropped, the guard above turns later calls away until she sees him again. It
        // also sets keepTrack counting its 6 seconds, in which she has to arrive and stand out the
        // 3 at the bed, unless the hunt is renewed.
        seePlayer = droppingBeartrap = false;
        navComponent->stoppingDistance = chaseStoppingDistance;
    } else if (playerHidingInCoffin) {
        target = coffintargetTemp4;
    } else if (playerHidingInCoffinBackyard) {
        target = coffintargetTempBY;
    } else if (playerHidingInCar) {
        target = cartargetTemp;
    }
}

void EnemyAIVorma::checkHidingPlaces() {
    if (!vormaIsFollow || distanceWaypoint >= hidingPlaceReach) return;
    if (playerHidingUnderBed) {
        checkBed();
    } else if (playerHidingInCoffin || playerHidingInCoffinBackyard) {
        checkCoffinOrCar(false);
    } else if (playerHidingInCar && vormaStandBesideCar && !gameController->get<house::checkTheCar>().carMoving) {
        checkCoffinOrCar(true);
    }
}

void EnemyAIVorma::facePlayerBed() {
    for (const auto& bed : beds) {
        if (this->*bed.occupied) turnToward((this->*bed.spot)->position());
    }
    if (hidingInCoffin4) turnToward(coffintargetTemp4->position());
    if (hidingInCoffinBY) turnToward(coffintargetTempBY->position());
    if (hidingInCar) turnToward(cartargetTemp->position());
}

// vormaLookUnderBed stops the count, and lookUnderBed puts the timer back to 0, so the discovery
// comes once while that flag stands. At a frame time of 0.02 it takes about 150 calls.
void EnemyAIVorma::checkBed() {
    halt();
    facePlayerBed();
    if (!vormaLookUnderBed) {
        if (isMoving()) clips().crossFade(clip::idle);
        timerBed += frameTime();
    }
    if (timerBed >= discoverySeconds) lookUnderBed();
}

void EnemyAIVorma::lookUnderBed() {
    closeInOnHider();
    clips().crossFade(clip::lookUnderBed);
    vormaLookUnderBed = true;
    for (const auto& bed : beds) {
        if (!(this->*bed.occupied)) continue;
        (this->*bed.view)->get<player::BedView>().lookAtVorma = true;
        // Lets one sound through even if several beds are marked occupied. The flag is cleared
        // again below.
        if (!std::exchange(soundPlaying, true)) (this->*bed.sounds)->get<daycycle::soundEffectsBeds>().playerCaught();
    }
    startRoutine(gameController->get<daycycle::playerCaughtUnderBed>().EndDayUnderBed());
    soundPlaying = false;
}

void EnemyAIVorma::checkCoffinOrCar(bool car) {
    halt();
    facePlayerBed();
    if (isMoving()) clips().crossFade(clip::idle);
    timerBed += frameTime();
    if (timerBed < discoverySeconds) return;
    closeInOnHider();
    if (car) {
        for (const auto& button : {startCarButton, forwardButton, reverseButton}) button->setActive(false);
    }
    startRoutine(Playercaught());
}

/// From here on no button gets him out.
void EnemyAIVorma::closeInOnHider() {
    optionButton->setActive(false);
    allBedButtons->setActive(false);
    timerBed = safeTimer = 0;
}

TimedRoutine EnemyAIVorma::Playercaught() {
    if (isKnockedOut() || playerInHole) co_return;
    halt();
    if (playerHidingUnderBed) co_return;
    if (!playerCaughtLastTime) {
        if (!isMoving()) clips().crossFade(clip::idle);
        seizePlayer();
        VormaGonnaSmack = false;
        co_return;
    }

    // Both are settled before the waits below, because the flags may change meanwhile and the last
    // steps have to match the first. A coffin goes before the car, as in dragPlayerOut.
    const bool inTheOpen = !playerHidesInCoffinOrCar();
    const bool fromCar = playerHidingInCar && !playerHidingInCoffin && !playerHidingInCoffinBackyard;
    if (inTheOpen) {
        playerNearVorma = VormaGonnaSmack = false;
    } else {
        dragPlayerOut();
    }
    if (dontHitPlayer) {
        clips().crossFade(clip::idle);
        co_return;
    }

    strike();
    if (fromCar) silenceCar();
    if (inTheOpen && Spider && Spider->isActive()) Spider->get<spiderControll>().vormaCaughtPlayer();
    // In the open the blow is heard 0.6 seconds after the clip begins, and it takes effect at 0.9.
    // From the car, engineOffSound gets the same 0.9 before it is switched off.
    co_await seconds(0.6f);
    if (inTheOpen) playerSounds->get<daycycle::soundEffects>().playerGetHit();
    co_await seconds(0.3f);
    gameController->get<player::playerInBeartrap>().playerHit();
    if (!inTheOpen) VormaGonnaSmack = false;
    if (fromCar) engineOffSound->setActive(false);
    halt();
}

void EnemyAIVorma::dragPlayerOut() {
    const auto dragTo = [&](const SceneObject& place, SceneObject& viewFromInside) {
        player->setPosition(place.position());
        Player->setActive(true);
        viewFromInside.setActive(false);
    };
    if (playerHidingInCoffin) {
        dragTo(*PlayerCoffinPos, *coffinHead1);
        coffinLock->setLocalEulerAngles({-153.846f, 0, 0});
    } else if (playerHidingInCoffinBackyard) {
        dragTo(*PlayerCoffinBYPos, *coffinHead2);
        coffinLockBY->setLocalEulerAngles({165.669f, 0, 0});
    } else {
        dragTo(*PlayerCarPos, *carHead);
    }
}

/// Hands him over to the day cycle, which ends the day.
void EnemyAIVorma::seizePlayer() {
    playerHukaKnapp->get<player::playerCrawl>().standUp();
    playerHukaKnappParent->setActive(false);
    auto& capture = Player->get<daycycle::playerCaught>();
    capture.startFOV = true;
    capture.vormaTakePlayer = true;
}

void EnemyAIVorma::strike() {
    clips().crossFade(clip::hit);
    seizePlayer();
    if (!isNightmare(settings())) return;
    auto& music = VormaHuntMusicHolder->get<daycycle::fadeUpDownVormaHunt>();
    music.vormaSmackPlayer = true;
    music.playerCaught = true;
}

void EnemyAIVorma::silenceCar() {
    playerSounds->get<daycycle::soundEffects>().CarOut();
    // A running engine counts as sight in startHunt, so playerStartCar has to fall here, or it
    // would go on renewing the hunt.
    playerStartCar = vormaStandBesideCar = false;
    engineOnSound->setActive(false);
    engineOffSound->setActive(true);
    engineStartSound->setActive(false);
    ObjectHolder->setActive(true);
}

}  // namespace antagonist
