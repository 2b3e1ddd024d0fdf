/*
 * Runs one antagonist's brain in fixed steps. onStart clears her flags, finds the scene objects by
 * name and picks the chase pace for the difficulty; onPhysicsStep then calls her behaviours in a
 * set order. playerGetCaught skips the patrol and the hunt, and either it or a knock-out skips the
 * block that listens and decides, while the last four calls run regardless. The helpers at the end
 * supply distances, the gait and a limited turn.
 */
#include <fmt/format.h>

#include "antagonist/brain/gait.h"
#include "antagonist/vorma.h"

namespace antagonist {
namespace {

constexpr struct {
    Difficulty difficulty;
    float speed, clipSpeed;
} chasePaces[] = {
    {Difficulty::normal, 4.3f, 2}, {Difficulty::practice, 4.3f, 2}, {Difficulty::easy, 3, 1.5f},
    {Difficulty::hard, 5, 2.7f},   {Difficulty::extreme, 7, 3.3f},
};

}  // namespace

void EnemyAIVorma::onStart() {
    hitByPepperStart = freeze = hitByArrow = hitByGun = hitByCar = hitByPepper = false;
    vormaLock->setActive(false);
    vormaPepperReact = VormaGonnaSmack = bastuKilled = vormaStandBesideCar = playerInPrison = false;

    navComponent = get<NavAgent>();
    player = findByName(names::player);
    playerPos = findByName(names::mainCamera);
    for (std::size_t i = 0; i < nav.size(); ++i) nav[i] = findByName(fmt::format("Nav{}", i + 1));
    drawWaypoint();
    targetDrawnWaypoint();

    navComponent->speed = patrolSpeed;
    // A difficulty without a row would leave both speeds as they were; extreme, for one, gets 7
    // and 3.3.
    for (const auto& pace : chasePaces) {
        if (pace.difficulty != difficulty()) continue;
        vormasVarSpeed = pace.speed;
        vormasAnimSpeed = pace.clipSpeed;
    }
}

void EnemyAIVorma::onPhysicsStep() {
    const bool practice = difficulty() == Difficulty::practice;
    if (!practice) showRage();
    if (!isKnockedOut()) takeBearings();

    if (!playerGetCaught) {
        // takeBearings has already run, so the distance to this fallback is first measured in the
        // next step.
        if (!isKnockedOut() && !target) target = nav[0];
        countPatience();
        reactToKnockOut();
        showGait();
        approachTarget();
        waitAtTarget();
        startHunt();
        keepTrack();
        search();
        if (!practice) feelForDoors();
        feelGround();
    } else if (playerFallDeath) {
        halt();
        clips().crossFade(clip::idle);
    }

    tryToCatch();
    // Both conditions are read afresh, so a change made during tryToCatch counts within this same
    // step.
    if (!playerGetCaught && !isKnockedOut()) {
        checkHidingPlaces();
        if (vormaIsFollow && !playerHidingUnderBed && !playerHidesInCoffinOrCar()) followPlayer();
        listen();
        targetSeenHider();
        VormaDecisions();
    }

    turnToNearPlayer();
    endureSauna();
    endureBlindness();
    recoverFromPepper();
}

void EnemyAIVorma::takeBearings() {
    Quat upright = self().rotation();
    if (upright.x != 0) {
        // Dropping x shortens the quaternion, hence the normalising: x 0.6 and w 0.8 leave w 0.8,
        // which becomes 1.
        upright.x = 0;
        self().setRotation(glm::normalize(upright));
    }
    if (target) distanceWaypoint = glm::distance(self().position(), target->position());
    distance = glm::distance(playerPos->position(), vormaEye->position());
}

Difficulty EnemyAIVorma::difficulty() const {
    return difficultyOf(settings());
}

void EnemyAIVorma::showWalkOrIdle() {
    clips().crossFade(isMoving() ? clip::walk : clip::idle);
}

/// About the vertical only: her origin is at her feet, and looking up at a face would tip her over backwards.
void EnemyAIVorma::turnToward(Vec3 point, float radians) {
    const Vec3 way = point - self().position(), facing = self().forward();
    if (way.x == 0 && way.z == 0) return;
    const float yaw = std::atan2(facing.x, facing.z);
    // The remainder brings the difference within half a turn, so she takes the short way: from
    // 170° to -170° is -340°, which becomes 20°.
    const float turn = std::remainder(std::atan2(way.x, way.z) - yaw, 2 * pi);
    self().setEulerAngles({0, glm::degrees(yaw + glm::clamp(turn, -radians, radians)), 0});
}

}  // namespace antagonist
