#pragma once

#include "common/player_zone.h"
#include "daycycle/sound/fader.h"

namespace player {

/// The wind of a fall that may kill.
class playerFallingSound : public daycycle::Fader {
public:
    SoundClip fallWindSound;
    bool soundPlaying = false;  ///< the wind has been started for this fall
    bool fadingSound = false;   ///< it is still rising

    void onFrame() override;
    void playerFalling();
    void playerFallingNot() { soundPlaying = false; }
};

/// Arms the fall timer, and fades the bed `Sound1` down and `Sound2` up.
class stratFallTimer : public PlayerZone {
public:
    Ref<SceneObject> player, Sound1, Sound2;

private:
    void onPlayerEnter() override;
};

/// The thud of a drop that he walks away from. It sounds once.
class playerLandBR : public PlayerZone {
public:
    Ref<SceneObject> soundHolder;

private:
    void onPlayerEnter() override;
};

/// On the player: puts him back when he has fallen out of the world onto the catch floor.
class playerResetFloor : public ScriptComponent {
public:
    Ref<SceneObject> player, playerResetPos;
    Ref<SceneObject> Sound1, Sound2;  ///< the beds to fade down and up

    void onTriggerEnter(Collider& other) override;
};

}  // namespace player
