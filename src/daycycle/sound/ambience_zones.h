#pragma once

#include "common/player_zone.h"
#include "daycycle/sound/ambience.h"

namespace daycycle {

/// Fades the bed `Sound1` down and the bed `Sound2` up.
class fadeBGsounds : public PlayerZone {
public:
    Ref<SceneObject> Sound1, Sound2;

protected:
    void onPlayerEnter() override { crossFadeBeds(*Sound1, *Sound2); }
};

/// The same on the way down through a floor, where it also arms the sound of the landing.
class fadeBGsoundsBR : public fadeBGsounds {
public:
    Ref<SceneObject> landSoundTrigger;

private:
    void onPlayerEnter() override;
};

class TriggerNightSoundHigh : public PlayerZone {
public:
    Ref<SceneObject> nightSoundHolder;

private:
    void onPlayerEnter() override { nightSoundHolder->get<FadeNightSound>().fadeUp(); }
};

class TriggerNightSoundLow : public PlayerZone {
public:
    Ref<SceneObject> nightSoundHolder;

private:
    void onPlayerEnter() override { nightSoundHolder->get<FadeNightSound>().fadeDown(); }
};

/// Wakes the forest for half a minute.
class triggerForestSound : public PlayerZone {
public:
    Ref<SceneObject> soundHolder;

private:
    void onPlayerEnter() override { startRoutine(playForAWhile()); }
    TimedRoutine playForAWhile();
};

/// One splash, after which the zone is off until an activatePlaskTrigger arms it again.
class plaskLjudTrigger : public PlayerZone {
public:
    bool ljudSpelats = false;  ///< the splash is sounding
    SoundClip plaskljud;

private:
    void onPlayerEnter() override;
    TimedRoutine splash();
};

class activatePlaskTrigger : public PlayerZone {
public:
    Ref<SceneObject> plaskTrigger;

private:
    void onPlayerEnter() override { plaskTrigger->setActive(true); }
};

}  // namespace daycycle
