/*
 * Winds a rope up a well while a button is held and the crank is in view. The button sets a hold
 * flag on the winch; the winch's frame casts a ray, turns the parts and raises the sound's flag,
 * which the sound's own frame turns into play and stop. A trigger at the top sets noMoreVev, and
 * from then on the winch's frame does nothing.
 */
#include "house/mechanisms/well.h"

#include "platform/application.h"

namespace house {

void playerVevar::onFrame() {
    if (!vevInPlace || noMoreVev) return;
    const auto hit =
        playerTaken ? std::nullopt : app().physics().raycast(doorRay->position(), doorRay->forward(), reach, layerMask);
    // While playerTaken is set no ray is cast, and the empty hit ends the winding here too.
    if (!hit || hit->collider->tag() == tags::gravel || hit->collider->tag() == untagged) return letGo();
    // Anything else in the way leaves the winch as it was.
    if (hit->collider->tag() != crankTag) return;
    brunnsVevButton->setActive(true);
    if (playerHoldButton) crank(hit->collider->self());
}

void playerVevar::crank(SceneObject& handle) {
    // A full turn takes 360 / 100 = 3.6 seconds and moves the rope 3.6 * 0.5 = 1.8 units.
    const float turn = degreesPerSecond * frameTime();
    handle.rotateLocal(axis::forward, turn);
    winch->rotateLocal(axis::forward, turn);
    rope->translate(-axis::forward * ropeUnitsPerSecond * frameTime());
    brunnsLjud->get<vevarBrunnLjud>().PlayerVevar = true;
}

void playerVevar::letGo() {
    brunnsVevButton->setActive(false);
    // Dropping the hold means that looking back at the crank does not resume the winding before a
    // new press.
    playerHoldButton = false;
    brunnsLjud->get<vevarBrunnLjud>().PlayerVevar = false;
}

void vevaBrunnsVev::onPointerDown() {
    isDown = true;
    brunnsVevScriptHolder->get<playerVevar>().playerHoldButton = true;
}

void vevaBrunnsVev::onPointerUp() {
    isDown = false;
    brunnsVevScriptHolder->get<playerVevar>().playerHoldButton = false;
    // crank() only raises this flag, and letGo() is not reached while the crank is still in view,
    // so the release has to clear it.
    brunnsLjud->get<vevarBrunnLjud>().PlayerVevar = false;
}

void vevarBrunnLjud::onFrame() {
    if (!PlayerVevar) {
        audioSource->stop();
        soundPlaying = false;
    } else if (!std::exchange(soundPlaying, true)) {
        play();
    }
}

void vevarBrunnLjud::vevar() {
    if (std::exchange(PlayerVevar, true)) return;
    play();
}

void vevarBrunnLjud::vevarInte() {
    if (!std::exchange(PlayerVevar, false)) return;
    audioSource->stop();
}

void vevarBrunnLjud::play() {
    audioSource->clip = vevLjud;
    audioSource->play();
}

void stopRopeTrigger::onTriggerEnter(Collider& other) {
    if (other.tag() != loadTag) return;
    auto& winch = vevaHolder->get<playerVevar>();
    // With this set, onFrame returns before it can reach letGo(), so the hold, the button and the
    // sound are cleared here.
    winch.noMoreVev = true;
    winch.playerHoldButton = false;
    vev->setTag(untagged);
    vevButton->setActive(false);
    brunnsLjud->get<vevarBrunnLjud>().PlayerVevar = false;
}

}  // namespace house
