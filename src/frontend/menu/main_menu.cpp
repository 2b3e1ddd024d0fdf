/*
 * Answers the main menu's buttons by switching panels, playing clicks and asking the application
 * for the next step, and turns the title's head. Flags kept in the components make some of the
 * clicks count only once.
 */
#include "frontend/menu/main_menu.h"

#include "frontend/menu/sounds.h"

namespace frontend {

void ClickPlayButton::TaskOnClick() {
    askForAdvertisement();
    // exchange sets the flag as it tests it, so the panels are swapped once, while the
    // advertisement is asked for at every click.
    if (std::exchange(buttonPressed, true)) return;
    Menubackground->setActive(false);
    optionbackground->setActive(true);
    allButtons->setActive(false);
    OptionButtons->setActive(true);
    ljudHolder->get<ButtonClicks>().clickButton();
}

void ClickContinueButton2::TaskOnClick() {
    askForAdvertisement();
    if (buttonPressed) return;
    LoadingScreen->setActive(true);
    allButtons->setActive(false);
    optionBackground->setActive(false);
    ljudHolder->get<ButtonClicks>().clickButton();
}

void ClickContinueButton::TaskOnClick() {
    if (buttonPressed) return;
    // The lines below still run after this call and bring up the loading screen.
    app().loadScene(sceneNames::house);
    LoadingScreen->setActive(true);
    ljudHolder->get<ButtonClicks>().clickButton();
    button->setActive(false);
}

void clickQuitButton::TaskOnClick() {
    app().host().javaClass->callStatic("com.zentrova.engine.SDK", "onExit");
    ljudHolder->get<ButtonClicks>().clickButton();
}

void clickBeartrapMenu::TaskOnClick() {
    if (std::exchange(beartrapOK, true)) return;
    beartrapClose->setActive(true);
    SoundHolder->get<ButtonClicks>().beartrap();
    beartrapOpen->setActive(false);
}

void movHead::onStart() {
    head->setSprite(headR);
    startRoutine(moveHead());
}

void movHead::onFrame() {
    // Taking the flag clears it, so each request starts a single round.
    if (std::exchange(headMove, false)) startRoutine(moveHead());
}

// A round waits out the first pose, shows the second for as long, and returns to the first, so
// rounds join without a jump.
TimedRoutine movHead::moveHead() {
    co_await seconds(10);
    head->setSprite(headL);
    co_await seconds(10);
    head->setSprite(headR);
    headMove = true;
}

}  // namespace frontend
