#pragma once

#include "common/player_zone.h"
#include "platform/ui/control.h"

namespace player {

/// The crouch button. It writes the whole posture outright, whatever others have written.
class playerCrawl : public ScriptComponent {
public:
    Ref<SceneObject> player, playerHead, soundHolder;
    bool PlayerHukarSig = false;  ///< he is crouching
    Sprite standTexture, crouchTexture;
    Ref<Image> button;
    Ref<Button> btn1;

    void onStart() override;
    void TaskOnClick() { setCrouching(!PlayerHukarSig); }
    void standUp() { setCrouching(false); }

private:
    void setCrouching(bool crouched);
};

/// Takes the crouch button away where there is no room to stand up.
class hideCrouchButton : public PlayerZone {
public:
    Ref<SceneObject> crouchButton;

private:
    void onPlayerEnter() override { crouchButton->setActive(false); }
    void onPlayerExit() override { crouchButton->setActive(true); }
};

}  // namespace player
