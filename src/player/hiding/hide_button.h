#pragma once

#include "common/player_zone.h"
#include "platform/ui/control.h"

namespace antagonist {
class EnemyAIVorma;
}

namespace player {

/// Takes the player's body out of the scene and gives him the view from a hiding place; pressed again, it brings him
/// out. What the buttons of the beds, the coffins and the car have in common.
class HideButton : public ScriptComponent {
public:
    Ref<SceneObject> player, vorma;
    Ref<SceneObject> underBedCam;     ///< the part of the view that turns
    Ref<SceneObject> playerPosition;  ///< where he comes out
    bool PlayerHiding = false;
    Ref<SceneObject> soundHolder;

    /// The controls that he does without meanwhile.
    Ref<SceneObject> joystick, crouchButton;
    Ref<SceneObject> dropButtonHolder, shootButtonHolder, shootGunButtonHolder, sprayButtonHolder;
    /// Hidden too, and left for their owners to show again.
    Ref<SceneObject> pickupButton, openDoorButton, mittenRing;
    OptionalRef<SceneObject> spraySoundholder, sprayButton, sprayParticle;

    Sprite hideTexture, UnhideTexture;
    Ref<Image> button;
    Ref<Button> btn1;

    void onStart() override;
    /// The day's end takes him out without a press, so the picture follows the state.
    void onFrame() override;

    void TaskOnClick();

protected:
    /// The local yaw of the view as he goes in, and of his body as he comes out.
    struct Headings {
        float view, comeOut;
    };
    explicit HideButton(Headings headings) : headings_(headings) {}

private:
    /// Switches the place's own view, moves its parts, makes its sound, and tells her whether he is in there.
    virtual void setOccupied(bool occupied, antagonist::EnemyAIVorma& brain) = 0;

    void hide();
    void comeOut();
    void showControls(bool shown);
    void stopSpray();

    Headings headings_;
};

/// The zone beside a hiding place, which shows its button. Going off inside it does not count as leaving.
class bedTrigger : public PlayerZone {
public:
    Ref<SceneObject> button;

private:
    void onPlayerEnter() override { button->setActive(true); }
    void onPlayerExit() override { button->setActive(false); }
};

}  // namespace player
