#include "daycycle/leaving.h"

namespace daycycle {

void FetchAds::toMainMenu() {
    blackScreen->setActive(true);
    optionMenu->setActive(false);
    vorma->setActive(false);
    readyToMainMenu();
}

void FetchAds::readyToMainMenu() {
    app().clock().setTimeScale(1);
    app().loadScene(sceneNames::menu);
}

}  // namespace daycycle
