#pragma once

#include "frontend/touch_buttons/texture_button.h"

namespace frontend {

/// A play button that fades in, flashes, and then takes one tap, which opens the difficulty menu.
class fadeText : public TextureButton {
public:
    Ref<ScreenTexture> text;  ///< what is faded
    float fadeTextSpeed = 0;  ///< a fade takes 0.5 divided by this
    bool buttonReady = false;
    bool scriptReady = false;     ///< asks for another fade-in
    Ref<SceneObject> ljudHolder;  ///< carries soundEffectsMenu
    Ref<SceneObject> difficultyMenu, Menu, helpButton, quitButton, moreGamesButton;
    Texture buttonEffect, playButton;  ///< the flash, and the usual picture

    void onStart() override { startRoutine(appear(0.05f)); }
    void onFrame() override;

    TimedRoutine StartFade();
    /// Stops half way to `endLevel`: a screen texture is at full strength at an alpha of 0.5.
    TimedRoutine Fade(float startLevel, float endLevel, float duration);

private:
    void act() override;
    TimedRoutine appear(float flashSeconds);
    void showOtherButtons(bool shown);
};

/// Has the play button fade in again in every frame in which the main menu shows.
class checkIfEnabled : public ScriptComponent {
public:
    Ref<SceneObject> Menu, playButton;

    void onFrame() override {
        if (Menu->isOn()) playButton->get<fadeText>().scriptReady = true;
    }
};

}  // namespace frontend
