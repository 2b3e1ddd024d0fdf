/*
 * Zones that react to the player by switching sound objects on and off, some through timed
 * routines.
 */
#include "daycycle/sound/ambience_zones.h"

namespace daycycle {

void fadeBGsoundsBR::onPlayerEnter() {
    fadeBGsounds::onPlayerEnter();
    landSoundTrigger->setActive(true);
}

TimedRoutine triggerForestSound::playForAWhile() {
    soundHolder->setActive(true);
    co_await seconds(30);
    soundHolder->setActive(false);
}

void plaskLjudTrigger::onPlayerEnter() {
    if (!ljudSpelats) startRoutine(splash());
}

TimedRoutine plaskLjudTrigger::splash() {
    // Held for the second, then cleared before the zone goes off, so that a re-armed zone can
    // splash again.
    ljudSpelats = true;
    get<AudioPlayer>().playOneShot(plaskljud);
    co_await seconds(1);
    ljudSpelats = false;
    self().setActive(false);
}

}  // namespace daycycle
