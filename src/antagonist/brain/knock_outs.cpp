/*
 * Carries out what stops her: arrow, gun, car, freezing, sauna and pepper. reactToKnockOut picks
 * one knock-out, and leaveBody, at once or after a timed clip, puts a body in her place and
 * switches her off; the heat of the sauna ends in the arrow's routine. Pepper passes:
 * endureBlindness keeps her blind on a count, and recoverFromPepper sends her on when the clip is
 * over. Her rage is shown here as well.
 */
#include "antagonist/brain/gait.h"
#include "antagonist/gone_notice.h"
#include "antagonist/sight.h"
#include "antagonist/vorma.h"
#include "daycycle/game_over.h"
#include "daycycle/sound/music.h"
#include "house/doors/motions.h"
#include "platform/render/mesh_renderer.h"

namespace antagonist {
namespace {

constexpr Color enragedEyes{0.2264151f, 0, 0, 1}, calmEyes{0.5882353f, 0.5882353f, 0.5882353f, 1};
constexpr float calmingSeconds = 7, blindSeconds = 30;
constexpr float saunaDoorSeconds = 20, breakOutSeconds = 30;

// Practice has no row, so leaveBody shows no notice there.
constexpr struct {
    Difficulty difficulty;
    OptionalRef<SceneObject> EnemyAIVorma::*ordinary, EnemyAIVorma::*shot;
} goneNotices[] = {
    {Difficulty::normal, &EnemyAIVorma::vormaGoneNormalText1, &EnemyAIVorma::vormaGoneNormalShotText},
    {Difficulty::easy, &EnemyAIVorma::vormaGoneEasyText1, &EnemyAIVorma::vormaGoneEasyShotText},
    {Difficulty::hard, &EnemyAIVorma::vormaGoneHardText1, &EnemyAIVorma::vormaGoneHardShotText},
    {Difficulty::extreme, &EnemyAIVorma::vormaGoneExtremeText1, &EnemyAIVorma::vormaGoneExtremeShotText},
};

}  // namespace

// While she is enraged each call puts the timer back to 0, so the 7 seconds of calming count from
// the moment the teddy is gone or she freezes.
void EnemyAIVorma::showRage() {
    const auto show = [&](bool enraged) {
        vormaEyeColor->get<MeshRenderer>().material().color = enraged ? enragedEyes : calmEyes;
        vormaEyeColorTimer = 0;
        vormaEyeColorTimerOn = enraged;
        teddyMusicHolder->get<daycycle::fadeUpDownTeddyMusic>().startFade = enraged;
    };
    if (playerHaveTeddy && !freeze) {
        show(true);
    } else if (vormaEyeColorTimerOn) {
        vormaEyeColorTimer += frameTime();
        if (vormaEyeColorTimer > calmingSeconds) show(false);
    }
}

void EnemyAIVorma::reactToKnockOut() {
    if (!hitByArrow && !hitByGun && !hitByCar && !freeze) return;
    VormaHuntMusicHolder->get<daycycle::fadeUpDownVormaHunt>().vormaDead = true;
    // The latch comes before clip and routine, or later steps would start them afresh. Where
    // several hits stand at once, the order below decides: arrow, gun, car, freeze.
    if (std::exchange(ragdollSpawn, true)) return;

    const auto reel = [&](std::string_view name, float clipSpeed) {
        clips().crossFade(name);
        clips().setSpeed(name, clipSpeed);
    };
    halt();
    if (hitByArrow || !hitByGun) self().setTag(untagged);
    if (hitByArrow) {
        reel(clip::arrowHit, 0.8f);
        startRoutine(vormaHitByArrow());
    } else if (hitByGun) {
        vormaHitByGun();
    } else if (hitByCar) {
        vormaHitByCar();
    } else {
        reel(clip::frozen, 1);
        startRoutine(vormaFreeze());
    }
    huntPlayer = false;
}

TimedRoutine EnemyAIVorma::vormaHitByArrow() {
    co_await seconds(3);
    leaveBody(vormaRagdoll, false);
}

TimedRoutine EnemyAIVorma::vormaFreeze() {
    co_await seconds(2.5f);
    leaveBody(vormaFreezedoll, false);
}

void EnemyAIVorma::vormaHitByCar() {
    leaveBody(vormaRagdoll, false);
}

void EnemyAIVorma::vormaHitByGun() {
    leaveBody(vormaForceRagdoll, true);
}

/// A copy of `body` takes her place, and the player is told how long she will be gone.
void EnemyAIVorma::leaveBody(const ObjectTemplate& body, bool shot) {
    if (gameController->get<daycycle::playerDead>().endSceneRunning) return;
    instantiate(body, self().pose());
    vormaDisaper->setActive(false);
    for (const auto& notices : goneNotices) {
        if (notices.difficulty != difficulty()) continue;
        (this->*(shot ? notices.shot : notices.ordinary))->get<VormaGoneText>().textOnOff = true;
    }
}

void EnemyAIVorma::endureSauna() {
    if (!vormaInBastu) return;
    const bool barredIn = bastuBomNere && !freeze;
    if (barredIn && bastuswitchOn) {
        bastuTimer -= frameTime();
        bastuDoorTimer -= frameTime();
        if (bastuTimer <= 0) {
            // With this flag down, the guard at the top turns later calls back, so the routine is
            // started once.
            vormaInBastu = false;
            bastuKilled = true;
            startRoutine(vormaHitByArrow());
        }
        if (bastuDoorTimer <= 0 && !bastuTimeOff) lockSaunaDoor();
    } else if (barredIn) {
        sitOutColdSauna();
    } else if (!bastuswitchOn && !bastuBomNere) {
        bastuDoorTimer = saunaDoorSeconds;
    }
}

// With the door timer at its full 20 and the switch off throughout, the door changes its tag after
// 20 seconds and is played open about 30 later, 50 in all.
void EnemyAIVorma::sitOutColdSauna() {
    if (!bastuTimeOff) {
        bastuDoorTimer -= frameTime();
        if (bastuDoorTimer <= 0) {
            lockSaunaDoor();
            StartbastuSafeTimer = true;
        }
    }
    if (!StartbastuSafeTimer) return;
    bastuSafeTimer += frameTime();
    if (bastuSafeTimer < breakOutSeconds) return;
    StartbastuSafeTimer = false;
    bastuDoor->get<ClipAnimation>().play(house::motions::innerDoor.openClip);
}

/// It becomes an ordinary locked door, which she can reach and in time force.
void EnemyAIVorma::lockSaunaDoor() {
    bastuTimeOff = true;
    bastuDoor->setTag(house::lockedTags::innerDoor);
    bastuDoorCarv->setCarving(false);
}

void EnemyAIVorma::endureBlindness() {
    if (!hitByPepper) return;
    // Once she has him she gets her sight back. hitByPepper stays up, so later calls come through
    // here too while he is caught.
    if (playerGetCaught) {
        setBlind(false);
        blindTimer = blindSeconds;
        return;
    }

    // Cleared in each blind step and not just the first, since startHunt or her trigger could set
    // some of them again in between.
    huntPlayer = seePlayer = vormaIsFollow = playerNearVorma = false;
    setHuntMusic(false);
    blindTimer -= frameTime();
    hitByPepper = blindTimer >= 0;
    setBlind(hitByPepper);
    if (!hitByPepper) {
        vormaCloseTrigger->setActive(false);
        blindTimer = blindSeconds;
    }
    // She reels as it begins, and again as it wears off.
    if (!std::exchange(vormaPepperReact, true) || !hitByPepper) vormaHitByPepper();
}

// VormaCloseSensor sets the same three back by hand when it ends her blindness early, so a switch
// added here has to be added there.
void EnemyAIVorma::setBlind(bool blind) {
    vormaLock->setActive(blind);
    get<Collider>().setEnabled(!blind);
    vormaEye->get<EnemyEye>().setEnabled(!blind);
}

void EnemyAIVorma::vormaHitByPepper() {
    halt();
    clips().crossFade(clip::pepperHit);
}

// Waits for the clip to run out, then clears the flag so that newNav, which gives her back her
// patrol speed, is called once.
void EnemyAIVorma::recoverFromPepper() {
    if (!hitByPepperStart || clips().isPlaying(clip::pepperHit)) return;
    hitByPepperStart = false;
    pepperAnimDone();
}

void EnemyAIVorma::pepperAnimDone() {
    newNav();
}

}  // namespace antagonist
