#pragma once

#include "frontend/click_handler.h"

namespace frontend {

/// The consent question and the main menu's buttons, of which one shows at a time.
struct ConsentSwitch {
    Ref<SceneObject> GDPRmenu, menuButtons;

    void showQuestion(bool asking) const {
        GDPRmenu->setActive(asking);
        menuButtons->setActive(!asking);
    }
};

/// Asks at each visit to the menu until there is an answer.
class StartTheApp : public ScriptComponent, public ConsentSwitch {
public:
    void onStart() override { showQuestion(settings().get(keys::consentAnswered) == 0); }
};

/// Nothing is collected either way, so all that is kept is that the question was answered.
class CheckingGDPR : public ScriptComponent, public ConsentSwitch {
public:
    void AcceptGdprButton() { answered(); }
    void RejectGdprButton() { answered(); }

private:
    void answered() {
        showQuestion(false);
        settings().set(keys::consentAnswered, 1);
    }
};

using CheckingGDPRoption = CheckingGDPR;

class clickPrivacyOption : public ClickHandler, public ConsentSwitch {
public:
    void TaskOnClick() override { showQuestion(true); }
};

}  // namespace frontend
