#pragma once

#include "common/script.h"

namespace daycycle {

/// The one way from the house back to the menu. The scene changes once the caller's step is over.
class FetchAds : public ScriptComponent {
public:
    Ref<SceneObject> blackScreen;  ///< covers everything, the HUD included
    Ref<SceneObject> optionMenu;
    Ref<SceneObject> vorma;

    void toMainMenu();
    void readyToMainMenu();
};

class BetweenScenesValues : public ScriptComponent {
public:
    void onCreate() override { scene().keepAcrossScenes(self()); }
};

}  // namespace daycycle
