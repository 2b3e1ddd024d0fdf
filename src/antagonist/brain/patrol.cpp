/*
 * Leads her round while she is not hunting: she draws a waypoint, walks there, waits 10 seconds
 * and draws again. approachTarget notes the arrival in waypointStart and waypointStop, and
 * waitAtTarget begins the next round. A noise marker as target, or a lost chase, leads into search
 * instead, which after 8 seconds sends her on and, except in practice, may have her drop a trap.
 * countPatience is the way out when 80 seconds pass without a fresh start.
 */
#include "antagonist/brain/gait.h"
#include "antagonist/noise.h"
#include "antagonist/voice.h"
#include "antagonist/vorma.h"
#include "daycycle/furniture_reset.h"
#include "platform/navigation/navigation.h"

namespace antagonist {
namespace {

constexpr float arrivalDistance = 5;
constexpr float waitSeconds = 10, searchSeconds = 8, patienceSeconds = 80;
/// Longer than any door holds her up.
constexpr float standingShortSeconds = 15;

/// The markers of the second hearing channel.
constexpr std::string_view stepMarker = "TempNav(Clone)", supersededStepMarker = "TempNav(Clone)Old";

}  // namespace

void EnemyAIVorma::drawWaypoint() {
    number = float(random().range(1, 2 * waypointCount + 1));
}

// Two numbers stand for one waypoint: 1 and 2 give nav[0], 3 and 4 give nav[1], as the division
// drops the remainder.
void EnemyAIVorma::targetDrawnWaypoint() {
    if (number >= 1 && number <= 2 * waypointCount) target = nav[std::size_t(number - 1) / 2];
}

void EnemyAIVorma::setOutAfresh() {
    vormaIsFollow = false;
    waypointStop = true;
    timer = 0;
    drawWaypoint();
    targetDrawnWaypoint();
}

void EnemyAIVorma::goElsewhere() {
    stopListening();
    drawWaypoint();
    newNav();
}

void EnemyAIVorma::newNav() {
    if (isKnockedOut()) return;
    droppingBeartrap = false;
    // Markers are kept while she still follows a sound, because runToMarker finds them by name.
    if (!vormaHearPlayer) {
        for (std::string_view name : {stepMarker, supersededStepMarker}) {
            if (const auto marker = findByName(name)) marker->destroy();
        }
    }
    if (!vormaHearObject) {
        NPoints = scene().findAllByTag(tags::noiseMarker);
        for (const auto& noise : NPoints) noise->destroy();
        startRoutine(cleaning());
    }
    clips().setSpeed(clip::walk, patrolClipSpeed);
    // The target is still the old one here; the waypoint last drawn replaces it below and reaches
    // the agent when approachTarget next runs. A caller that wants a new one draws it beforehand.
    if (target) navComponent->setDestination(target->position());
    navComponent->speed = patrolSpeed;
    safeTimer = 0;
    targetDrawnWaypoint();
}

TimedRoutine EnemyAIVorma::cleaning() {
    co_await seconds(15);
    startRoutine(gameController->get<daycycle::furnitureControlls>().cleanUp());
}

/// Whatever holds her up, after long enough she tries another waypoint.
void EnemyAIVorma::countPatience() {
    if (vormaIsFollow || !isUpAndAbout()) return;
    safeTimer += frameTime();
    if (safeTimer < patienceSeconds) return;
    safeTimer = 0;
    if (target->name() != names::player) goElsewhere();
}

void EnemyAIVorma::showGait() {
    if (!isUpAndAbout()) return;
    if (!isMoving()) {
        // stopWalk lets a standing clip start once for each stop. The exchange comes first, so the
        // stop is used up even when an attack or a hunt keeps the clip from showing.
        if (std::exchange(stopWalk, true) || attackingPlayer || huntPlayer) return;
        clips().crossFade(vormaHearObject || vormaHearPlayer ? clip::look : clip::idle);
        return;
    }

    stopWalk = false;
    if (vormaIsFollow && seePlayer) {
        clips().crossFade(clip::walk);
        clips().setSpeed(clip::walk, vormasAnimSpeed);
        navComponent->stoppingDistance = chaseStoppingDistance;
    } else if (!vormaIsFollow && !isAtDoor() && !droppingBeartrap) {
        clips().crossFade(clip::walk);
        clips().setSpeed(clip::walk, patrolClipSpeed);
        navComponent->speed = patrolSpeed;
    }
}

void EnemyAIVorma::approachTarget() {
    if (!target || !isUpAndAbout()) return;
    navComponent->setDestination(target->position());
    if (seePlayer || vormaIsFollow || VormaSearching || waypointStop) return;

    // Where no way leads within reach of it she has come as near as she can once she has stood for a while at the end
    // of her way; or else she would stand there until her patience ran out.
    if (!prisondoorClosed && distanceWaypoint >= arrivalDistance && !cannotComeNearer()) {
        // A step out of reach arms the arrival, which then fires once: at 4.9 from the target she
        // has arrived, at 5 she has not. A closed prison door counts as arrival at any distance.
        waypointStart = true;
    } else if (waypointStart) {
        waypointStop = true;
        waypointStart = false;
        timer = 0;
        if (target->name() == liveMarker || target->name() == stepMarker) beginSearch();
        if (target->name() == liveMarker) startRoutine(cleaning());
    }
}

// Asks for a path only after 15 seconds of unbroken standing. With a stopping distance of 2, a
// path that ends 2.4 from her means she is as near as she can get; an empty path gives false.
bool EnemyAIVorma::cannotComeNearer() {
    const bool standing = !isMoving() && navComponent->speed > 0 && !navComponent->isStopped && !isAtDoor();
    stoodShort = standing ? stoodShort + frameTime() : 0;
    if (stoodShort < standingShortSeconds) return false;
    const NavPath way = app().navigation().findPath(self().position(), target->position());
    return !way.corners.empty() &&
           glm::distance(way.corners.back(), self().position()) < navComponent->stoppingDistance + 0.5f;
}

void EnemyAIVorma::waitAtTarget() {
    if (!waypointStop || isKnockedOut() || startTimerSearch || (vormaHearObject && vormaHearPlayer)) return;
    timer += frameTime();
    if (timer < waitSeconds || vormaLookUnderBed) return;
    waypointStop = false;
    waypointStart = true;
    timer = 0;
    if (vormaIsFollow) return;
    drawWaypoint();
    newNav();
}

void EnemyAIVorma::beginSearch() {
    startTimerSearch = VormaSearching = true;
}

void EnemyAIVorma::search() {
    if (!startTimerSearch || !isUpAndAbout()) return;
    if (VormaSearching) {
        halt();
        if (!isMoving()) clips().crossFade(clip::look);
    }
    timerSearch += frameTime();
    if (timerSearch < searchSeconds) return;

    showWalkOrIdle();
    clips().setSpeed(clip::walk, patrolClipSpeed);
    stopListening();
    if (vormaIsFollow) return;
    endSearch();
    goElsewhere();
    if (difficulty() != Difficulty::practice) startRoutine(dropBearTrap());
    laugh();
}

void EnemyAIVorma::endSearch() {
    startTimerSearch = VormaSearching = false;
    timerSearch = 0;
}

void EnemyAIVorma::laugh() {
    auto& voice = vormaSounds->get<VormaSounds>();
    if (playerInPrison && prisondoorClosed) {
        voice.vormaSkrattar();
    } else {
        voice.startVormaSound();
    }
}

TimedRoutine EnemyAIVorma::dropBearTrap() {
    co_await seconds(10);
    // Checked after the wait, for in 10 seconds she may have begun a chase or been knocked out.
    // The trap falls at 11 seconds and she walks on at 12; meanwhile droppingBeartrap keeps
    // showGait from setting her walking on patrol.
    if (vormaIsFollow || vormaInBastu || isKnockedOut()) co_return;
    halt();
    droppingBeartrap = true;
    co_await seconds(1);
    const ObjectTemplate& trap = settings().get(keys::nightmare) != 0 ? bearTrapOrganic : bearTrap;
    if (trap) instantiate(trap, bearTrapSP->pose());
    co_await seconds(1);
    droppingBeartrap = false;
    navComponent->speed = patrolSpeed;
    showWalkOrIdle();
}

void EnemyAIVorma::listen() {
    if (seePlayer || vormaIsFollow) return;
    // The player's own noise goes before an object's, whose flag is dropped here.
    if (vormaHearPlayer) {
        runToMarker(stepMarker);
        vormaHearObject = false;
    }
    if (vormaHearObject) {
        runToMarker(liveMarker);
        if (!std::exchange(resetSafeTimer, true)) safeTimer = 0;
    }
}

void EnemyAIVorma::runToMarker(std::string_view name) {
    target = findByName(name);
    // The marker may be gone by now; the first waypoint stands in, so nav must not be empty.
    if (!target) target = nav[0];
    if (!isAtDoor()) navComponent->speed = vormasVarSpeed;
    clips().setSpeed(clip::walk, vormasAnimSpeed);
    droppingBeartrap = false;
}

}  // namespace antagonist
