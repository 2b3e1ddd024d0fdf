#pragma once

#include "daycycle/sound/fader.h"
#include "platform/render/mesh_renderer.h"

namespace daycycle {

/// The fader of one ambience bed. Others set its flags and leave the volume to it.
class backgroundSound : public Fader {
public:
    bool fadeUp = false;  ///< wins over fadeDown
    bool fadeDown = false;
    SoundClip knappLjud;  ///< the click of the options' buttons

    void onFrame() override;
    void buttonClick() { source().playOneShot(knappLjud); }
};

/// Lets one bed die away while another comes up. Both objects carry a backgroundSound.
void crossFadeBeds(SceneObject& down, SceneObject& up);

/// The night outside: louder where it can get in, and never quite gone.
class FadeNightSound : public Fader {
public:
    MayBeUnset<SoundClip> nightSound;
    float volume = 0;
    bool fading = false;
    bool soundLow = false, soundHigh = false;
    bool gameStart = false;  ///< the slow first fade-in is running; it adds to the other two

    void onStart() override { gameStart = true; }
    void onFrame() override;
    void fadeUp() { soundHigh = true; }
    void fadeDown() { soundLow = true; }
    void stopAudio() { source().stop(); }
};

/// The crickets, which start up a little after everything else.
class fadecrickers : public Fader {
public:
    float volume = 0;
    bool startFade = false;

    void onStart() override { startRoutine(waitToStart()); }
    void onFrame() override;

private:
    TimedRoutine waitToStart();
};

/// Makes the drain's water sway, and the stream from its pipe run.
class WaterMovement : public ScriptComponent {
public:
    Ref<MeshRenderer> waterSurface, pipeWater;

    void onFrame() override;
};

}  // namespace daycycle
