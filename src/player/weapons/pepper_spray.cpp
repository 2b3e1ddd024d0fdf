/*
 * Runs the pepper spray from click to blinded target. A press spends one charge of the shared
 * counter and switches the cloud on for a timed routine; the cloud's particle hits then set the
 * blindness on her brain.
 */
#include "player/weapons/pepper_spray.h"

#include "antagonist/vorma.h"

namespace player {

void sprayPepper::onStart() {
    btn1->onClick([this] { press(); });
    sprayTime = false;
}

void sprayPepper::press() {
    auto& charges = checkSpray->get<checkSprayCounter>();
    // Tested before sprayTime, so a press while the last charge is still spraying already shows
    // the empty text.
    if (charges.sprayCounter <= 0) return charges.checkingSpray();
    if (sprayTime) return;

    spray->setActive(true);
    sprayTime = true;
    soundHolder->setActive(true);
    --charges.sprayCounter;
    startRoutine(time());
}

TimedRoutine sprayPepper::time() {
    co_await seconds(spraySeconds);
    spray->setActive(false);
    sprayTime = false;
    soundHolder->setActive(false);
}

void checkSprayCounter::onFrame() {
    if (!textTimerOnOff || (textTimer += frameTime()) <= textSeconds) return;
    textTimerOnOff = false;
    textTimer = 0;
    sprayEmptyText->setActive(false);
}

void checkSprayCounter::checkingSpray() {
    // Starting from 0 gives a repeated press the full three seconds again.
    textTimer = 0;
    sprayEmptyText->setActive(true);
    textTimerOnOff = true;
}

void PepperSprayHit::onParticleHit(SceneObject& other) {
    if (other.tag() != tags::vorma) return;
    auto& brain = vorma->get<antagonist::EnemyAIVorma>();
    brain.hitByPepper = brain.hitByPepperStart = true;
    brain.vormaPepperReact = false;
    VormaClosetrigger->setActive(true);
    brain.blindTimer = blindSeconds;
}

}  // namespace player
