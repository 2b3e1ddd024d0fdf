/*
 * Unlocks the steel door either on request, through a flag, or when a bolt strikes.
 */
#include "house/mechanisms/slide_plate.h"

#include "house/doors/motions.h"

namespace house {

void SkjutplattaDoor::onFrame() {
    if (std::exchange(doorUnlocked, false)) open();
}

void SkjutplattaDoor::onTriggerEnter(Collider& other) {
    // The tag is tested first, so that other objects do not use up the single strike.
    if (other.tag() != boltTag || std::exchange(doorUnlockedArrow, true)) return;
    open();
}

void SkjutplattaDoor::open() {
    steelDoor->setTag(motions::innerDoor.closedTag);
    lockDel1->get<ClipAnimation>().play(plateClip);
    lockDel2->get<ClipAnimation>().play(boltClip);
    get<AudioPlayer>().playOneShot(unlockLjud);
    startRoutine(ljudlength());
}

TimedRoutine SkjutplattaDoor::ljudlength() {
    // The sound plays from this object, so it must outlast it.
    co_await seconds(1);
    self().destroy();
}

}  // namespace house
