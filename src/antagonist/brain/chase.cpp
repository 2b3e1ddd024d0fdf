/*
 * Starts, keeps up and ends the hunt. startHunt turns sight into a chase and zeroes timerSee;
 * keepTrack lets that timer run while he is out of sight, and at 6 seconds drops the chase for a
 * search. Beside this, her trigger and two distances decide whether she turns to a player who is
 * merely near.
 */
#include "antagonist/brain/gait.h"
#include "antagonist/vorma.h"
#include "daycycle/sound/music.h"

namespace antagonist {
namespace {

constexpr float blindChaseSeconds = 6;
constexpr float facingDistance = 4, forgettingDistance = 6;

}  // namespace

/// Rage and a running engine renew the hunt in every step, as sight does, so that she never loses him.
void EnemyAIVorma::startHunt() {
    if (!isUpAndAbout()) return;
    if (!seePlayer) {
        if (difficulty() == Difficulty::practice || !(playerHaveTeddy || playerStartCar)) return;
        // The engine alone counts as sight; with the teddy she hunts on without it.
        seePlayer = !playerHaveTeddy;
    }
    stopListening();
    timerSee = safeTimer = 0;
    // The timers above are renewed by each call that gets this far, but music and pursuit start
    // once, until huntPlayer falls again.
    if (std::exchange(huntPlayer, true)) return;
    setHuntMusic(true);
    if (!std::exchange(vormaIsFollow, true)) followPlayer();
}

void EnemyAIVorma::keepTrack() {
    if (isKnockedOut()) return;
    if (vormaIsFollow) {
        seePlayerTimer = !seePlayer;
        if (seePlayer) timerSee = safeTimer = 0;
    }
    if (!seePlayerTimer) return;
    timerSee += frameTime();
    if (timerSee < blindChaseSeconds) return;

    seePlayerTimer = huntPlayer = vormaIsFollow = false;
    setHuntMusic(false);
    timerSee = safeTimer = 0;
    beginSearch();
}

/// Only nightmares have it.
void EnemyAIVorma::setHuntMusic(bool on) {
    if (isNightmare(settings())) VormaHuntMusicHolder->get<daycycle::fadeUpDownVormaHunt>().startFade = on;
}

void EnemyAIVorma::followPlayer() {
    if (isKnockedOut()) return;
    droppingBeartrap = false;
    // At a door her speed is left as it is, or the chase would cut her pause there short.
    if (!isAtDoor()) navComponent->speed = vormasVarSpeed;
    navComponent->stoppingDistance = chaseStoppingDistance;
    showWalkOrIdle();
    clips().setSpeed(clip::walk, vormasAnimSpeed);
    target = player;
    endSearch();
}

void EnemyAIVorma::facePlayer() {
    if (!isKnockedOut()) turnToward(target->position(), speed * frameTime());
}

void EnemyAIVorma::VormaDecisions() {
    if (isKnockedOut()) return;
    if (vormaIsFollow && distance < facingDistance) facePlayer();
    // Between 4 and 6 playerNearVorma stays as it was: if it is set, turnToNearPlayer still turns
    // her to him at 5, and past 6 she lets it go.
    const bool mayForget = vormaIsFollow || (target != player && !VormaGonnaSmack);
    if (mayForget && distance > forgettingDistance) playerNearVorma = false;
}

void EnemyAIVorma::turnToNearPlayer() {
    if (playerNearVorma && !playerGetCaught && !playerHiding) turnToward(playerPos->position(), speed * frameTime());
}

void EnemyAIVorma::onTriggerStay(Collider& other) {
    if (!isPlayer(other) || isKnockedOut() || playerHiding) return;
    playerNearVorma = VormaGonnaSmack = true;
    target = player;
}

void EnemyAIVorma::onTriggerExit(Collider& other) {
    if (isPlayer(other)) VormaGonnaSmack = false;
}

}  // namespace antagonist
