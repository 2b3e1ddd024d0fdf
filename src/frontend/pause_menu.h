#pragma once

#include "frontend/click_handler.h"

namespace frontend {

/// What the options in the house swap: their panel for the button that opens it and the controls under it.
struct PauseSwitch {
    Ref<SceneObject> optionMenu, optionButton;
    /// Groups that nothing else switches, since closing shows them whatever they were before.
    Ref<SceneObject> joystick, crouchButton, bedButtons, carControls, diffButtons;
    Ref<SceneObject> soundHolder;  ///< carries backgroundSound

    void showPanel(bool paused) const;
};

class clickOptionButtonIG : public ClickHandler, public PauseSwitch {
public:
    void TaskOnClick() override;
};

class closeOptionMenuIG : public ClickHandler, public PauseSwitch {
public:
    Ref<SceneObject> gameController;  ///< carries PlayerFreeze
    Ref<SceneObject> savedValue;      ///< carries saveSensitivityData

    void TaskOnClick() override;
};

/// Gives the run up.
class BackToMenu : public ClickHandler {
public:
    Ref<SceneObject> savedValue, soundHolder;
    Ref<SceneObject> gameController;  ///< carries FetchAds

    void TaskOnClick() override;
};

}  // namespace frontend
