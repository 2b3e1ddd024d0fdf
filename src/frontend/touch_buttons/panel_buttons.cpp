/*
 * Answers taps on texture buttons by switching panels and groups of buttons, with a click from all
 * but the pause switch. TextureButton finds the touch and calls act(); ClickOptionButton instead
 * follows the first finger from frame to frame by itself.
 */
#include "frontend/touch_buttons/panel_buttons.h"

#include "frontend/menu/sounds.h"
#include "frontend/touch_buttons/fading_play_button.h"

namespace frontend {

void HelpSwitch::act() {
    ljudHolder->get<soundEffectsMenu>().buttonClick();
    HelpMenu->setActive(opens_);
    for (const auto& button : {playButton, quitButton, helpButton}) button->setActive(!opens_);
}

void PressCloseButton::act() {
    ljudHolder->get<soundEffectsMenu>().buttonClick();
    HelpMenu->setActive(false);
    auto& play = playButton->get<fadeText>();
    // Taps are refused until the new fade-in, started by fadeText::onFrame(), sets this again.
    play.buttonReady = false;
    play.scriptReady = true;
    playButton->setActive(true);
}

void ClickBackButton::act() {
    ljudHolder->get<soundEffectsMenu>().buttonClick();
    difficultyMenu->setActive(false);
    Menu->setActive(true);
}

void ClickCloseButton::act() {
    OptionsMenu->setActive(false);
    MenuButtons->setActive(true);
    ljudHolder->get<ButtonClicks>().clickButton();
}

void ClickOptionButton::onFrame() {
    const auto touches = app().input().touches();
    if (!touches.empty()) {
        // Tested anew in each frame, so a finger that slides off releases the button and opens
        // nothing when it lifts.
        setPressed(hits(touches.front(), self()));
        if (buttonPressed && !buttonsounds) ljudHolder->get<ButtonClicks>().clickButton();
        // Remembers the last frame's state, so a held press clicks once, and sliding off and back
        // clicks again.
        buttonsounds = buttonPressed;
    } else if (buttonPressed) {
        setPressed(false);
        OptionsMenu->setActive(true);
        MenuButtons->setActive(false);
    }
}

void ClickOptionButton::setPressed(bool pressed) {
    buttonPressed = pressed;
    self().setLocalPosition({pressed ? -0.25f : -0.28f, -0.04f, 2});
}

void QuitApp::act() {
    ljudHolder->get<soundEffectsMenu>().buttonClick();
    app().quit();
}

void TexturePauseSwitch::act() {
    optionMenu->setActive(pauses_);
    for (const auto& object : {joystick, joystickRing, mapButton, swordButton, allapapperslappar, pianoCollider}) {
        object->setActive(!pauses_);
    }
    app().clock().setTimeScale(pauses_ ? 0 : 1);
}

}  // namespace frontend
