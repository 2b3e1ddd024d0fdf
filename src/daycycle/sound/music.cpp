/*
 * Turns flags into volume steps and into starts and stops of the source. A swelling track rises
 * while it is wanted and clears its request once silent. The alternating pair hands over through
 * momHunting, which the hunt track sets on the background track while it rises and clears while it
 * falls.
 */
#include "daycycle/sound/music.h"

namespace daycycle {
namespace {

/// Volume a second.
constexpr float swellRate = 0.2f, ebbRate = 0.1f, lingerRate = 0.05f, cutRate = 1.05f;
constexpr float fullSwell = 0.7f;

}  // namespace

void SwellingMusic::swellOrEbb() {
    if (!startFade) {
        dieAway(ebbRate);
        return;
    }
    // From silence this takes 0.7 / 0.2 = 3.5 seconds; musicOn then keeps the volume from rising
    // further.
    if (!musicOn && fade(swellRate) >= fullSwell) {
        musicOn = true;
        source().setVolume(fullSwell);
    }
    if (!std::exchange(startMusic, true)) source().play();
}

bool SwellingMusic::dieAway(float perSecond) {
    musicOn = startMusic = false;
    // fade keeps the volume from going below 0, so silence is met exactly.
    if (fade(-perSecond) > 0) return false;
    startFade = false;
    source().stop();
    return true;
}

void fadeUpDownTeddyMusic::onFrame() {
    if (!playerCaught) return swellOrEbb();
    if (dieAway(lingerRate)) playerCaught = false;
}

void fadeUpDownVormaHunt::onFrame() {
    if (playerCaught) {
        // From 0.7 a blow fades out in 0.7 / 1.05, about 0.67 seconds; any other capture takes 14.
        if (dieAway(vormaSmackPlayer ? cutRate : lingerRate)) playerCaught = vormaSmackPlayer = false;
    } else if (vormaDead) {
        if (dieAway(lingerRate)) vormaDead = false;
    } else {
        swellOrEbb();
    }
}

void AlternatingMusic::startOrStop() {
    if (musicOn == playMusic) return;
    musicOn = playMusic;
    musicOn ? source().play() : source().stop();
}

void fadeMusic::onFrame() {
    constexpr float rate = 0.2f, full = 0.3f;
    startOrStop();
    // stopFade remembers which end was reached, so a finished fade is not run again.
    if (momHunting && !stopFade) {
        if (fade(-rate) > 0) return;
        stopFade = true;
        // Acted on by startOrStop in the next frame, when the volume is already 0.
        playMusic = false;
    } else if (!momHunting && stopFade) {
        playMusic = true;
        if (fade(rate) > full) settle(stopFade, full);
    }
}

void FadeHuntMusic::onFrame() {
    constexpr float rise = 0.3f, fall = 0.1f, full = 0.5f;
    startOrStop();
    if (momHunt && !stopFade) {
        playMusic = true;
        musicHolder->get<fadeMusic>().momHunting = true;
        if (fade(rise) <= full) return;
        stopFade = true;
        source().setVolume(full);
    } else if (!momHunt && stopFade) {
        musicHolder->get<fadeMusic>().momHunting = false;
        if (fade(-fall) == 0) stopFade = playMusic = false;
    }
}

void FadeHuntMusic::bookMusicStarts() {
    source().clip = bookMusic;
    source().loop = false;
}

void stopMusik::choose(bool on) {
    musicOnOff = on;
    // Stored the other way round: 1 means off.
    settings().set(keys::musicOff, on ? 0 : 1);
    setPlaying(on);
}

void stopMusik::setPlaying(bool playing) {
    playing ? get<AudioPlayer>().play() : get<AudioPlayer>().stop();
}

}  // namespace daycycle
