/*
 * Works the small door's remote lock: a click asks the zone whether the player is near, then
 * either unlocks or starts the hint, which times itself out frame by frame.
 */
#include "house/mechanisms/remote_lock.h"

#include "daycycle/sound/sound_bank.h"
#include "house/doors/motions.h"
#include "platform/render/mesh_renderer.h"

namespace house {

void remoteTextScript::onFrame() {
    if (!textTimerOnOff) return;
    textTimer += frameTime();
    if (textTimer <= showSeconds) return;
    needToGetCloserText->setActive(false);
    textTimerOnOff = false;
    textTimer = 0;
}

void UseRemote::onStart() {
    btn1->onClick([this] { TaskOnClick(); });
}

void UseRemote::TaskOnClick() {
    if (!doorUnlocked) {
        if (doorLock->get<remoteLocktrigger>().playerNearDoorLock) {
            unlock();
        } else {
            needToGetCloserText->setActive(true);
            auto& hint = remoteTextHolder->get<remoteTextScript>();
            // Clicking again after 2 seconds gives the hint its full 3 seconds more.
            hint.textTimer = 0;
            hint.textTimerOnOff = true;
        }
    }
    soundHolder->get<daycycle::soundEffects>().clickRemote();
}

void UseRemote::unlock() {
    doorUnlocked = true;
    // The tag of a door that is shut but not locked, so from here on it is an ordinary small door.
    door->setTag(motions::smallDoor.closedTag);
    doorLockOpen->setActive(true);
    doorLockClosed->setActive(false);
    doorLockCollider->setActive(false);
    lockSound->setActive(true);
    lamp->get<MeshRenderer>().material().color = unlockedLamp;
}

}  // namespace house
