/*
 * Plays one-shots at the bank's own position, and moves a rider's object to the drawing camera.
 */
#include "daycycle/sound/sound_bank.h"

#include "platform/render/camera.h"
#include "platform/render/graphics.h"

namespace daycycle {

void soundEffects::playerCaughtNightmare() {
    play(PCaught);
    play(PCaughtNightmare);
}

void soundEffects::play(const SoundClip& clip) const {
    app().audio().playAtPoint(clip, self().position());
}

void ListenerRider::onFrame() {
    // While no camera draws, the object stays where it was.
    if (const Camera* camera = app().graphics().drawingCamera()) self().setPosition(camera->self().position());
}

}  // namespace daycycle
