#pragma once

#include "frontend/scene_entry.h"

namespace frontend {

/// The sounds of the menu's buttons. They are played where its object stands, and go on if that is switched off.
class ButtonClicks : public ScriptComponent {
public:
    SoundClip buttonclick, bearTrap;

    void clickButton() { app().audio().playAtPoint(buttonclick, self().position()); }
    void beartrap() { app().audio().playAtPoint(bearTrap, self().position()); }
};

/// The click of the touch-texture buttons. It also undoes whatever paused or silenced the game before the menu.
class soundEffectsMenu : public ScriptComponent {
public:
    SoundClip knappLjud;

    void onStart() override { resumeTimeAndSound(app()); }
    void buttonClick() { get<AudioPlayer>().playOneShot(knappLjud); }
};

/// Starts the menu's music unless the player has turned it off. The music toggle cannot: it sleeps until Play.
class MenuMusic : public ScriptComponent {
public:
    void onStart() override {
        if (settings().get(keys::musicOff) != 1) get<AudioPlayer>().play();
    }
};

/// Music that fades by one frame's worth at each call.
class PlayMusic : public ScriptComponent {
public:
    void onStart() override { get<AudioPlayer>().play(); }
    void fadeUp() { fade(fadeRate); }
    void fadeDown() { fade(-fadeRate); }
    void stopAudio() { get<AudioPlayer>().stop(); }

private:
    static constexpr float fadeRate = 0.2f;

    void fade(float rate) { get<AudioPlayer>().setVolume(get<AudioPlayer>().volume() + frameTime() * rate); }
};

}  // namespace frontend
