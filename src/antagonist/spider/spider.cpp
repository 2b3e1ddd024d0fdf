/*
 * Moves the spider according to flags that its zones and other scripts set between frames. A live
 * spider walks and a dead one counts down to its removal, while the meal and back-off clocks are
 * served in both cases. Arrival is not tested here: the zones report it by changing the flags. A
 * bite runs through playerDead, which marks the player as caught and starts the routine that puts
 * the spider back in its nest.
 */
#include "antagonist/spider/spider.h"

#include "antagonist/restart.h"
#include "antagonist/vorma.h"
#include "platform/animation/state_animator.h"
#include "platform/application.h"
#include "player/body/crouch.h"
#include "player/damage_overlays.h"

namespace antagonist {

void spiderControll::onFrame() {
    if (spiderDead) {
        deathCountdown();
    } else {
        walk();
    }
    meal();
    backoffWait();
}

/// Hunting and going for the meat can both run in one frame; giving up and going home wait while it eats or hunts.
void spiderControll::walk() {
    // Giving up outranks both the hunt and the meat: until the back-off zone clears
    // spiderResetNow, neither branch moves it.
    if (!spiderResetNow) {
        if (huntPlayer && !playerCaught) {
            spiderInNest = false;
            walkToward(*PlayerPos, true);
            // The exchange lets the cry sound once for each hunt that ends in a bite or a catch;
            // settleInNest and spiderIsDead arm it again.
            if (!std::exchange(soundSeePlayed, true)) soundEffectHolder->get<spiderSoundEffects>().spiderSeePlayer();
        }
        if (foodTime) {
            spiderInNest = false;
            // Unlike walkToward, this faces the plate at once instead of turning gradually. If a
            // hunt ran in the same frame, the colliders set here are the ones that stay.
            stepForward(foodSpeed * frameTime());
            self().lookAt(FoodPlate->position());
            colliders(true, false);
            running();
        }
    }
    const bool free = !spiderStartEat && !huntPlayer;
    if (spiderResetNow && free) walkToward(*spiderNotHuntPosition, false);
    if (spiderRunToNest && free) walkToward(*spiderNestPosition, false);
}

void spiderControll::walkToward(const SceneObject& target, bool towardPlayer) {
    stepForward(spiderSpeed * frameTime());
    Vec3 along = target.position() - self().position();
    // Only the heading across the floor counts, so a target above or below does not tilt it.
    along.y = 0;
    // Standing right on the target leaves no direction to turn to. The limit is squared: it stands
    // for 0.0001 units.
    if (glm::dot(along, along) > 1e-8f) {
        self().setRotation(turnToward(self().rotation(), lookRotation(along), damping * frameTime()));
    }
    colliders(!towardPlayer, towardPlayer);
    running();
}

void spiderControll::stepForward(float distance) {
    self().translate(axis::forward * distance);
    if (walkArea.empty()) return;
    Vec3 at = self().position();
    // Height is left alone. With x limits of -5 and 5, a step that ends at 5.3 is pulled back to
    // 5, while movement along z goes on, so it slides along the edge.
    at.x = std::clamp(at.x, walkArea.min.x, walkArea.max.x);
    at.z = std::clamp(at.z, walkArea.min.z, walkArea.max.z);
    self().setPosition(at);
}

void spiderControll::colliders(bool toward, bool onPlayer) {
    foodCollider->setActive(toward);
    playerCollider->setActive(onPlayer);
}

void spiderControll::deathCountdown() {
    spiderDeadTimer -= frameTime();
    if (spiderDeadTimer > 0) return;
    inactivateSpider->setActive(false);
    inactivateSpiderTrigger->setActive(false);
}

void spiderControll::meal() {
    if (!spiderStartEat) return;
    spiderEatTimer += frameTime();
    // Both this clock and the flag must survive from frame to frame; the plate's zone only sets
    // the flag.
    if (spiderEatTimer < mealSeconds) return;
    spiderStartEat = false;
    spiderTrigger2->setActive(true);
    meatOnPlate->setActive(false);
    spiderRunToNest = true;
}

void spiderControll::backoffWait() {
    if (!spiderBackoff) return;
    beforeBackToNestTimer += frameTime();
    if (beforeBackToNestTimer < backoffSeconds) return;
    // Cleared here so that the next time it gives up it waits the full time again.
    beforeBackToNestTimer = 0;
    spiderRunToNest = true;
    spiderBackoff = false;
}

void spiderControll::play(std::string_view state) {
    spider2AnimHolder->play(state);
}

void spiderControll::running() {
    if (!spiderDead) play("Walk");
}

/// Also where it is put back after a bite or her catch: a dead spider keeps lying as it fell.
void spiderControll::idle() {
    if (!spiderDead) play("idle");
}

void spiderControll::attack() {
    if (spiderDead) return;
    play("attack");
    playerDead();
}

void spiderControll::playerDead() {
    // The strike in the "attack" clip calls attack, which comes back here. Without the
    // SpiderBitePlayer test, the clip started below would begin a second bite and a second
    // routine.
    if (spiderDead || SpiderBitePlayer) return;
    foodCollider->setActive(false);
    SpiderBitePlayer = true;
    auto& her = Vorma->get<EnemyAIVorma>();
    her.playerGetCaught = her.playerFallDeath = true;
    gameController->get<vormaRestart>().playerFallDead = true;
    // The hunt has to end here, or the spider would keep walking at him during the bite.
    huntPlayer = false;
    play("attack");
    playerHukaKnapp->get<player::playerCrawl>().standUp();
    playerHukaKnappParent->setActive(false);
    if (!std::exchange(soundAttackPlayed, true)) {
        soundEffectHolder->get<spiderSoundEffects>().spiderAttackPlayer();
        gameController->get<player::playerInBeartrap>().playerBiten();
    }
    startRoutine(spiderToStartPos());
}

// Sets flags and zones only and moves nothing; placing the spider is left to the callers.
void spiderControll::settleInNest() {
    spiderInNest = true;
    SpiderBitePlayer = soundSeePlayed = soundAttackPlayed = false;
    spiderTrigger2->setActive(false);
    inactivateSpiderTrigger->setActive(true);
}

// After a bite the spider is shown at spiderPlayerPosition after one second and put back at its
// start after eight. SpiderBitePlayer stays set until then, which keeps further bites and hunts
// from starting. Death is tested only before the first wait, so a later one does not stop the
// moves.
TimedRoutine spiderControll::spiderToStartPos() {
    if (spiderDead) co_return;
    co_await seconds(1);
    spiderParent->setPose(spiderPlayerPosition->pose());
    co_await seconds(7);
    spiderParent->setPose(spiderStartPosition->pose());
    settleInNest();
    idle();
}

void spiderControll::vormaCaughtPlayer() {
    if (spiderDead) return;
    // huntPlayer is left as it was: playerCaught alone halts the hunt, and a hunt still flagged
    // also holds back the walks to the back-off point and the nest.
    playerCaught = true;
    idle();
    settleInNest();
}

/// Whatever it was doing besides hunting, it goes on with from its start spot.
void spiderControll::vormaCaughtPlayerReset() {
    spiderParent->setPose(spiderStartPosition->pose());
    playerCaught = huntPlayer = false;
    idle();
}

/// A second shot runs it all again.
void spiderControll::spiderIsDead() {
    spiderDead = true;
    play("die");
    SpiderBitePlayer = soundSeePlayed = soundAttackPlayed = false;
    for (const auto& object : {foodCollider, playerCollider, spiderTrigger2}) object->setActive(false);
    auto& her = Vorma->get<EnemyAIVorma>();
    // If she has already reacted to a knock-out, the death does not enrage her.
    if (!her.ragdollSpawn) her.playerHaveTeddy = her.spiderIsDead = true;
    leavetrigger->setActive(false);
    soundEffectHolder->get<spiderSoundEffects>().spiderDie();
}

void spiderSoundEffects::play(const SoundClip& clip) const {
    app().audio().playAtPoint(clip, self().position());
}

}  // namespace antagonist
