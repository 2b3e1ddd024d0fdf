/*
 * Runs the wind of an armed fall and the triggers around falls, which arm the controller's timer,
 * sound a landing or put the player back.
 */
#include "player/body/falling.h"

#include "daycycle/sound/ambience.h"
#include "daycycle/sound/sound_bank.h"
#include "player/body/controller.h"

namespace player {

void playerFallingSound::onFrame() {
    if (!soundPlaying) {
        // Landing only clears `soundPlaying`; the wind then dies down here, frame by frame.
        fade(-2);
    } else if (fadingSound && fade(2.2f) >= 1) {
        fadingSound = false;
    }
}

void playerFallingSound::playerFalling() {
    // The controller calls this in every step of an armed fall, and the clip must not start over
    // each time.
    if (soundPlaying) return;
    source().clip = fallWindSound;
    source().play();
    soundPlaying = fadingSound = true;
}

void stratFallTimer::onPlayerEnter() {
    player->get<FPSControllerNEW>().fallTimerStarted = true;
    daycycle::crossFadeBeds(*Sound1, *Sound2);
}

void playerLandBR::onPlayerEnter() {
    soundHolder->get<daycycle::soundEffects>().playerLandBRSound();
    self().setActive(false);
}

void playerResetFloor::onTriggerEnter(Collider& other) {
    if (other.tag() != tags::catchFloor) return;
    player->setPosition(playerResetPos->position());
    daycycle::crossFadeBeds(*Sound1, *Sound2);
}

}  // namespace player
