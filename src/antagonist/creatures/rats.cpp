#include "antagonist/creatures/rats.h"

#include "platform/application.h"
#include "platform/navigation/navigation.h"
#include "player/body/footsteps.h"
#include "player/damage_overlays.h"

namespace antagonist {
namespace {

constexpr std::string_view idleState = "Idle", runState = "Run";
constexpr std::string_view arrowTag = "arrow";

/// Seconds of running before a rat gives up on its spot: a whole number from 10 to 29.
float drawWanderTimer(Random& random) {
    return float(random.range(10, 30));
}

}  // namespace

void ratController::onEnable() {
    agent = get<NavAgent>();
    timer = wanderTimer;
}

void ratController::onStart() {
    ratAnim->play(idleState);
    agent->speed = runSpeed;
    wanderTimer = drawWanderTimer(random());
    ratS = ratR = false;
}

/// It sits, then runs to a spot; it stops there, or runs too long, and draws the next spot at once.
void ratController::onFrame() {
    if (!wait) timer += frameTime();
    if (wait) sit();
    if (timer >= wanderTimer) {
        drawSpot();
        timer = 0;
        wait = true;
        wanderTimer = drawWanderTimer(random());
    }

    const bool moving = agent->velocity() != Vec3(0);
    if (moving && !ratR) {
        ratR = true;
        ratS = false;
        ratRunning();
    } else if (!moving && !ratS) {
        ratS = true;
        ratR = false;
        ratStopped();
    }
}

void ratController::sit() {
    Waittimer += frameTime();
    agent->speed = 0;
    if (Waittimer < waitingTimer) return;
    wait = false;
    Waittimer = 0;
    agent->speed = runSpeed;
}

/// Somewhere on the floor within reach. Where there is none, as off the mesh, it keeps the spot that it had.
void ratController::drawSpot() {
    const Vec3 aim = self().position() + random().insideUnitSphere() * wanderRadius;
    if (const auto spot = app().navigation().sample(aim, wanderRadius)) agent->setDestination(*spot);
}

/// A timer of 50 is past any `wanderTimer`, so the next spot is drawn in the next frame.
void ratController::ratStopped() {
    agent->speed = 0;
    ratAnim->play(idleState);
    timer = 50;
    boxCol->setEnabled(true);
}

void ratController::ratRunning() {
    agent->speed = runSpeed;
    ratAnim->play(runState);
    boxCol->setEnabled(false);
}

void ratController::getShoot() {
    get<AudioPlayer>().playOneShot(ratNoise);
}

void ratBite::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) {
        playerAnim->get<ClipAnimation>().play(player::hurtClip);
        gameController->get<player::playerInBeartrap>().playerStuck();
        instantiate(noiseobject, noiseDropPoint->pose());
        frighten(ratNoise);
    } else if (other.tag() == arrowTag || other.tag() == tags::vorma) {
        frighten(ratNoise2);
    }
}

/// Each time, with no guard against the next: the rat runs off as soon as it may.
void ratBite::frighten(const SoundClip& squeak) {
    ratController->get<antagonist::ratController>().Waittimer = antagonist::ratController::pauseOver;
    get<AudioPlayer>().playOneShot(squeak);
}

}  // namespace antagonist
