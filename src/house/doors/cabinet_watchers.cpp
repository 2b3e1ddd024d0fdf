/*
 * Gives cabinet leaves their sound, their solidity and, for some, their hole in Vorma's paths:
 * setOff acts as a leaf starts to move, cameToRest as it stops. The locker watches its own clips
 * instead.
 */
#include "house/doors/cabinet_watchers.h"

namespace house {

void CabinetDoor::setOff() {
    sound(DoorOpen ? doorLjud : closingSound());
    leaf().setEnabled(false);
}

void CabinetDoor::cameToRest(bool /*open*/) {
    leaf().setEnabled(true);
}

void CarvingCabinetDoor::setOff() {
    CabinetDoor::setOff();
    if (DoorOpen) Innerdoor->setCarving(true);
}

void CarvingCabinetDoor::cameToRest(bool open) {
    // Shut, it stops carving, unless this script is disabled.
    if (!open) Innerdoor->setCarving(!enabled());
    CabinetDoor::cameToRest(open);
}

void lockerdoorscript::onFrame() {
    const ClipAnimation& clips = get<ClipAnimation>();
    if (!doorOpen && clips.isPlaying(openClip)) {
        doorOpen = true;
        self().setTag(untagged);
    }
    if (doorOpen && clips.isPlaying(closeClip)) doorOpen = false;
}

}  // namespace house
