/*
 * Opens and closes the options in the house, and leaves for the main menu. Opening stops the clock
 * and swaps the controls for the panel, and closing reverses both. Closing and leaving each ask
 * for an advertisement and store the sensitivity.
 */
#include "frontend/pause_menu.h"

#include "daycycle/leaving.h"
#include "daycycle/sound/ambience.h"
#include "player/body/look.h"
#include "player/frost_overlay.h"

namespace frontend {
namespace {

void storeSensitivity(SettingsStore& settings, const SceneObject& holder) {
    // The cast drops any fraction: 7.8 is stored as 7.
    settings.set(keys::sensitivity, int(holder.get<player::saveSensitivityData>().sliderValue));
}

void click(const SceneObject& soundHolder) {
    soundHolder.get<daycycle::backgroundSound>().buttonClick();
}

}  // namespace

void PauseSwitch::showPanel(bool paused) const {
    optionMenu->setActive(paused);
    for (const auto& control : {optionButton, joystick, bedButtons, carControls, diffButtons}) {
        control->setActive(!paused);
    }
}

void clickOptionButtonIG::TaskOnClick() {
    app().clock().setTimeScale(0);
    showPanel(true);
    crouchButton->setActive(false);
    click(*soundHolder);
}

void closeOptionMenuIG::TaskOnClick() {
    askForAdvertisement();
    app().clock().setTimeScale(1);
    showPanel(false);
    // The crouch button is kept out of showPanel() because it must stay hidden while
    // playerStuckTimer is set.
    if (!gameController->get<player::PlayerFreeze>().playerStuckTimer) crouchButton->setActive(true);
    storeSensitivity(settings(), *savedValue);
    click(*soundHolder);
}

void BackToMenu::TaskOnClick() {
    askForAdvertisement();
    storeSensitivity(settings(), *savedValue);
    click(*soundHolder);
    gameController->get<daycycle::FetchAds>().toMainMenu();
    settings().set(keys::teddyInCradle, 0);
}

}  // namespace frontend
