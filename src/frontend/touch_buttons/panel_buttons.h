#pragma once

#include "frontend/touch_buttons/texture_button.h"

/// The texture buttons that open and close panels. `ljudHolder` carries soundEffectsMenu unless it says otherwise.
namespace frontend {

/// Swaps the main menu's buttons for the help, or back.
class HelpSwitch : public TextureButton {
public:
    Ref<SceneObject> HelpMenu, playButton, quitButton, helpButton, ljudHolder;

protected:
    explicit HelpSwitch(bool opens) : opens_(opens) {}

private:
    void act() override;

    bool opens_;
};

class pressHelpButton : public HelpSwitch {
public:
    pressHelpButton() : HelpSwitch(true) {}
};

class pressBackButtonHelpmenu : public HelpSwitch {
public:
    pressBackButtonHelpmenu() : HelpSwitch(false) {}
};

/// Closes the help and lets the play button fade in anew.
class PressCloseButton : public TextureButton {
public:
    Ref<SceneObject> HelpMenu, ljudHolder;
    Ref<SceneObject> playButton;  ///< carries fadeText

private:
    void act() override;
};

class ClickBackButton : public TextureButton {
public:
    Ref<SceneObject> Menu, difficultyMenu, ljudHolder;

private:
    void act() override;
};

/// Closes the options as soon as the finger is down.
class ClickCloseButton : public TextureButton {
public:
    Ref<SceneObject> OptionsMenu, MenuButtons;
    Ref<SceneObject> ljudHolder;  ///< carries ButtonClicks

    ClickCloseButton() : TextureButton(TouchPhase::began) {}

private:
    void act() override;
};

/// Gives way under the first finger, and opens the options when that has lifted from it.
class ClickOptionButton : public ScriptComponent {
public:
    Ref<SceneObject> OptionsMenu, MenuButtons;
    Ref<SceneObject> ljudHolder;  ///< carries ButtonClicks
    bool buttonPressed = false;
    bool buttonsounds = false;  ///< this press has clicked

    void onFrame() override;

private:
    void setPressed(bool pressed);
};

class QuitApp : public TextureButton {
public:
    Ref<SceneObject> ljudHolder;

private:
    void act() override;
};

/// Pauses the game behind an options menu, or resumes it. Nothing is stored.
class TexturePauseSwitch : public TextureButton {
public:
    Ref<SceneObject> optionMenu;
    Ref<SceneObject> joystick, joystickRing, mapButton, swordButton, allapapperslappar, pianoCollider;

protected:
    explicit TexturePauseSwitch(bool pauses) : pauses_(pauses) {}

private:
    void act() override;

    bool pauses_;
};

class PressOptionButton : public TexturePauseSwitch {
public:
    PressOptionButton() : TexturePauseSwitch(true) {}
};

class CloseOptionButton : public TexturePauseSwitch {
public:
    CloseOptionButton() : TexturePauseSwitch(false) {}
};

}  // namespace frontend
