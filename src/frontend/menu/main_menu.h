#pragma once

#include "frontend/addresses.h"
#include "frontend/click_handler.h"

namespace frontend {

template <std::string Addresses::*address>
class LinkButton : public ClickHandler {
public:
    void TaskOnClick() override { app().host().openLink(app().template shared<Addresses>().*address); }
};

using clickMoreInfo = LinkButton<&Addresses::infoPageUrl>;
using clickMoreInfo2 = clickMoreInfo;
using ClickMoregamesButton = LinkButton<&Addresses::moreGamesUrl>;

/// Swaps the main panel for the options, for as long as this visit to the menu lasts.
class ClickPlayButton : public ClickHandler {
public:
    Ref<SceneObject> allButtons, Menubackground;
    Ref<SceneObject> OptionButtons, optionbackground;
    Ref<SceneObject> ljudHolder;  ///< carries ButtonClicks, here and below
    bool buttonPressed = false;

    void TaskOnClick() override;
};

/// The half of Continue that clears the menu away.
class ClickContinueButton2 : public ClickHandler {
public:
    Ref<SceneObject> LoadingScreen, allButtons, optionBackground, ljudHolder;
    bool buttonPressed = false;

    void TaskOnClick() override;
};

/// The half of Continue that loads the house. The loading screen is drawn once more before that begins.
class ClickContinueButton : public ClickHandler {
public:
    Ref<SceneObject> LoadingScreen, ljudHolder, button;
    bool buttonPressed = false;

    void TaskOnClick() override;
};

/// Leaves it to the hosting application to close the game.
class clickQuitButton : public ClickHandler {
public:
    Ref<SceneObject> ljudHolder;

    void TaskOnClick() override;
};

/// The trap on the table, which snaps once.
class clickBeartrapMenu : public ClickHandler {
public:
    Ref<SceneObject> beartrapOpen, beartrapClose;
    Ref<SceneObject> SoundHolder;  ///< carries ButtonClicks
    bool beartrapOK = false;

    void TaskOnClick() override;
};

/// The head in the title, which looks the other way every ten seconds.
class movHead : public ScriptComponent {
public:
    Ref<Image> head;
    Sprite headR, headL;
    bool headMove = false;  ///< asks for the next round

    void onStart() override;
    void onFrame() override;

private:
    TimedRoutine moveHead();
};

}  // namespace frontend
