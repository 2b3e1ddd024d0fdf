#pragma once

#include "common/script.h"
#include "platform/ui/control.h"

namespace player {

/// The spray button. Each press sprays for a second, while charges last.
class sprayPepper : public ScriptComponent {
public:
    static constexpr float spraySeconds = 1;

    Ref<SceneObject> spray;        ///< the cloud, on while it sprays
    Ref<SceneObject> soundHolder;  ///< its hiss, likewise
    Ref<Button> btn1;
    bool sprayTime = false;       ///< it is spraying
    Ref<SceneObject> checkSpray;  ///< carries checkSprayCounter

    void onStart() override;
    /// What a click does.
    void press();
    /// A second of spray.
    TimedRoutine time();
};

/// The charges of the spray, which stay with the house and not with the can, and the text that says it is empty.
class checkSprayCounter : public ScriptComponent {
public:
    static constexpr float textSeconds = 3;

    Ref<SceneObject> sprayEmptyText;
    float sprayCounter = 5;  ///< sprays left
    bool textTimerOnOff = false;
    float textTimer = 0;

    void onFrame() override;
    /// Shows the empty text for its full time.
    void checkingSpray();
};

/// On the cloud: a drop of it in her eyes blinds her.
class PepperSprayHit : public ScriptComponent {
public:
    static constexpr float blindSeconds = 30;

    Ref<SceneObject> vorma;
    Ref<SceneObject> VormaClosetrigger;  ///< by her, for the player to end the blindness by walking into her

    void onParticleHit(SceneObject& other) override;
};

}  // namespace player
