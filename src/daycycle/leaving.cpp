#include "daycycle/leaving.h"

namespace daycycle {

/// The clock goes first: the options menu may be holding it at 0.
void FetchAds::toMainMenu() {
    app().clock().setTimeScale(1);
    blackScreen->setActive(true);
    optionMenu->setActive(false);
    vorma->setActive(false);
    app().loadScene(sceneNames::menu);
}

void FetchAds::readyToMainMenu() {
    app().clock().setTimeScale(1);
    app().loadScene(sceneNames::menu);
}

}  // namespace daycycle
