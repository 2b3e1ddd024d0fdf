/*
 * Walking in raises a flag and starts a timer; the figure turns while the flag is up, until the
 * timer lowers it and later destroys the figure.
 */
#include "antagonist/scares/mannequin.h"

#include "daycycle/sound/sound_bank.h"

namespace antagonist {

void manikinMove::onStart() {
    player = findByName(names::player);
    soundHolder = findByName(names::soundBank);
    gameController = findByName(names::gameController);
}

void manikinMove::onFrame() {
    if (!startStopMoving) return;
    const Vec3 toPlayer = level(player->position() - self().position());
    // Right over its base there is no way to face; it holds still rather than spin.
    if (glm::dot(toPlayer, toPlayer) < 1e-6f) return;
    // With damping 2, a frame of 0.02 s asks for 0.04 of the turn.
    self().setRotation(turnToward(self().rotation(), lookRotation(toPlayer), frameTime() * float(damping)));
}

void manikinMove::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    startStopMoving = true;
    if (!soundPlayed) {
        soundPlayed = true;
        soundHolder->get<daycycle::soundEffects>().manakinLook();
    }
    // With entries at 0 s and 3 s, the turn stops at 5 s and the figure goes at 35 s.
    startRoutine(Timer());
}

TimedRoutine manikinMove::Timer() {
    co_await seconds(turnSeconds);
    startStopMoving = false;
    co_await seconds(goneAfterSeconds);
    self().destroy();
}

}  // namespace antagonist
