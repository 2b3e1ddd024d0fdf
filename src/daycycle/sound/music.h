#pragma once

#include "daycycle/sound/fader.h"

namespace daycycle {

/// A track that swells while it is wanted, and dies away and stops when it is not.
class SwellingMusic : public Fader {
public:
    bool playerCaught = false;  ///< fade out whatever is wanted; cleared at the end
    bool startFade = false;     ///< the music is wanted; cleared whenever it has died away
    bool musicOn = false;       ///< it has reached its full volume
    bool startMusic = false;    ///< the source has been started for this swell
    bool stopMusic = false;
    float volume = 0;

protected:
    void swellOrEbb();
    /// True once it is silent and stopped.
    bool dieAway(float perSecond);
};

class fadeUpDownTeddyMusic : public SwellingMusic {
public:
    void onFrame() override;
};

class fadeUpDownVormaHunt : public SwellingMusic {
public:
    bool vormaSmackPlayer = false;  ///< the capture was a blow, which cuts the music short
    bool vormaDead = false;

    void onFrame() override;
};

/// One of a pair of tracks that take turns.
class AlternatingMusic : public Fader {
public:
    float volume = 0;
    bool fading = false;
    bool playMusic = false;  ///< the source should be playing
    bool musicOn = false;    ///< it is
    bool stopFade = false;   ///< the fade that the hunt began is complete

protected:
    void startOrStop();
};

/// The background track, which gives way to a FadeHuntMusic.
class fadeMusic : public AlternatingMusic {
public:
    MayBeUnset<SoundClip> Music, BookMusic;
    bool momHunting = false;

    void onFrame() override;
};

class FadeHuntMusic : public AlternatingMusic {
public:
    SoundClip huntingMusic, fightMerovelMusic, headHuntMusic, bookMusic;
    bool momHunt = false;          ///< the hunt track is wanted
    Ref<SceneObject> musicHolder;  ///< carries the fadeMusic that gives way

    void onStart() override { NotfightMerovel(); }
    void onFrame() override;

    /// These choose the clip; none starts or stops it.
    void fightMerovel() { source().clip = fightMerovelMusic; }
    void NotfightMerovel() { source().clip = huntingMusic; }
    void headHuntStarts() { source().clip = headHuntMusic; }
    void bookMusicStarts();
};

/// Music that obeys the stored music setting.
class stopMusik : public ScriptComponent {
public:
    bool musicOnOff = true;

    void onStart() override { setPlaying(settings().get(keys::musicOff) == 0); }
    void turnOn() { choose(true); }
    void turnOff() { choose(false); }

private:
    void choose(bool on);
    void setPlaying(bool playing);
};

}  // namespace daycycle
