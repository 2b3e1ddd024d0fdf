/*
 * Takes the lever out of use as the blade lands, cuts a melon that is in place, raises the noise,
 * and gives the lever its tag back 1.6 seconds after that.
 */
#include "house/mechanisms/guillotine.h"

#include "antagonist/noise.h"

namespace house {

void giljotinTrigger::onTriggerEnter(Collider& other) {
    if (other.tag() != bladeTag) return;
    spak->setTag(untagged);
    if (meloninPlace) cutMelon();
    startRoutine(makeNoise());
}

void giljotinTrigger::cutMelon() {
    melon->setActive(false);
    deladMelon->setActive(true);
    keyShow->setActive(true);
    meloninPlace = false;
    get<AudioPlayer>().playOneShot(ObjectLjud);
}

TimedRoutine giljotinTrigger::makeNoise() {
    using namespace antagonist;
    alertVorma(*Vorma, {.restartsSearch = true});
    // Looked up before the new marker is placed, which could otherwise be found itself. If one was
    // there, the lever also waits for the clean-up.
    const bool supersedes = bool(findByName(liveMarker));
    const PlacedMarker marker = placeNoiseMarker(*this, spawnObject, MarkerPlacement::delayedCleanUp);
    if (supersedes) {
        co_await marker.cleanUp;
    } else if (marker.spawned) {
        get<AudioPlayer>().playOneShot(ObjectLjud);
    }
    startRoutine(giljoTimer());
}

TimedRoutine giljotinTrigger::giljoTimer() {
    co_await seconds(1.6f);
    spak->setTag(leverTag);
}

}  // namespace house
