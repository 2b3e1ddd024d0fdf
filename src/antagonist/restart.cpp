#include "antagonist/restart.h"

#include "antagonist/brain/gait.h"
#include "antagonist/vorma.h"

namespace antagonist {
namespace {

/// Seconds she stays away once her fallen figure has gone. Practice has no row: the count is left as it is.
constexpr struct {
    Difficulty difficulty;
    float afterRagdoll, afterShot;
} returnDelays[] = {
    {Difficulty::normal, 30, 60},
    {Difficulty::easy, 90, 120},
    {Difficulty::hard, 0, 30},
    {Difficulty::extreme, 0, 15},
};

}  // namespace

void vormaRestart::setTime() {
    for (const auto& row : returnDelays) {
        if (row.difficulty == difficultyOf(settings())) timerCount = row.afterRagdoll;
    }
}

void vormaRestart::setTime2() {
    for (const auto& row : returnDelays) {
        if (row.difficulty == difficultyOf(settings())) timerCount = row.afterShot;
    }
}

void vormaRestart::onFrame() {
    countDown(startTimer);
    countDown(startTimer2);
}

void vormaRestart::countDown(bool& armed) {
    if (!armed) return;
    timerCount -= frameTime();
    if (timerCount < 0 || playerFallDead) respawn(armed);
}

/// Switching her off on the way ends whatever routine her knock-out left running.
void vormaRestart::respawn(bool& armed) {
    armed = false;
    Vorma->setActive(false);
    const int spot = random().range(1, int(VormaStartPos.size()) + 1);
    RandomNR = float(spot);
    Vorma->setPosition(VormaStartPos[spot - 1]->position());
    Vorma->setActive(true);
    VormaBody->setActive(true);
    playerFallDead = false;
    noArrow();
}

void vormaRestart::noArrow() {
    auto& brain = Vorma->get<EnemyAIVorma>();
    brain.hitByArrow = brain.hitByGun = brain.hitByCar = brain.freeze = false;
    brain.vormaStandBesideCar = brain.bastuKilled = brain.ragdollSpawn = brain.vormaInBastu = false;
    brain.bastuTimer = 15;
    brain.bastuDoorTimer = 20;
    brain.bastuTimeOff = brain.huntPlayer = brain.vormaIsFollow = false;
    brain.hitByPepperStart = brain.vormaPepperReact = brain.hitByPepper = brain.seePlayer = false;
    brain.waypointStop = true;
    VormaEyeLock->setActive(false);
    endRage();
}

/// A rage over a killed creature ends here; one over the teddy that he still carries goes on, at a run.
void vormaRestart::endRage() {
    auto& brain = Vorma->get<EnemyAIVorma>();
    if (!brain.playerHaveTeddy) {
        brain.spiderIsDead = false;
    } else if (brain.spiderIsDead) {
        brain.playerHaveTeddy = brain.spiderIsDead = false;
    } else {
        brain.navComponent->speed = brain.vormasVarSpeed;
        brain.animationHolder->get<ClipAnimation>().setSpeed(clip::walk, brain.vormasAnimSpeed);
    }
}

}  // namespace antagonist
