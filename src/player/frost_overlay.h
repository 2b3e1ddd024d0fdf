#pragma once

#include "common/script.h"
#include "platform/ui/graphic.h"

namespace player {

/// On "GameController": the freeze trap's hold on the player. For ten seconds he can turn his head and nothing else,
/// while rime creeps over the view; then the ice breaks, unless she has caught him meanwhile.
class PlayerFreeze : public ScriptComponent {
public:
    static constexpr float freezeSeconds = 10;

    Ref<Image> FreezeScreen;                   ///< the rime, clear as the scene starts
    bool freezeON = false, freezeOFF = false;  ///< it is coming, or going
    Ref<SceneObject> Vorma;                    ///< carries EnemyAIVorma
    Ref<SceneObject> footstepScriptHolder;     ///< carries Footsteps
    Ref<SceneObject> player;                   ///< carries FPSControllerNEW and the capsule
    Ref<SceneObject> crawlButtonParent, joystick, allBedButtons;
    /// What lets him use and take things. They come back after the freeze whatever has become of him.
    Ref<SceneObject> doorRay, pickUpRay;
    Ref<SceneObject> iceBreakSoundHolder;  ///< carries deactivateIceBreakSound
    bool playerStuckTimer = false;         ///< he is frozen, and the count runs
    float timerCount = freezeSeconds;      ///< seconds of it left

    void onStart() override;
    void onFrame() override;

    /// The trap has caught him. She hears it.
    void playerFreezeStuck();
    /// The ice breaks.
    void playerFreezeFree();

private:
    void countDown();
    void fadeFrost();
};

}  // namespace player
