#pragma once

#include <array>

#include "common/script.h"

namespace antagonist {

/// On "GameController": brings her back after a knock-out. A fallen figure that has run its course loads the countdown
/// and arms it; when it runs out she stands up again at one of four spots, as she was before she fell.
class vormaRestart : public ScriptComponent {
public:
    Ref<SceneObject> Vorma;                         ///< "VormaParent"
    Ref<SceneObject> VormaBody;                     ///< the body that her knock-out hid
    Ref<SceneObject> VormaEyeLock;                  ///< the mark of her blindness
    std::array<Ref<SceneObject>, 4> VormaStartPos;  ///< "VormaStartPos1" to "VormaStartPos4", on her walkable floor

    float timerCount = 0;         ///< seconds left; one count serves both arming flags
    bool startTimer = false;      ///< armed by a fading ragdoll or the statue
    bool startTimer2 = false;     ///< armed by the shot ragdoll
    float RandomNR = 0;           ///< the spot of her last return, 1 to 4
    bool playerFallDead = false;  ///< he has died while she was out: she comes back as soon as she is armed

    /// Loads the countdown for her return after a ragdoll or the statue; in practice it is left as it is.
    void setTime();
    /// The same after the shot ragdoll.
    void setTime2();
    void onFrame() override;
    /// Clears her knock-out and whatever she was doing, and sets her waiting at a waypoint.
    void noArrow();

private:
    void countDown(bool& armed);
    void respawn(bool& armed);
    void endRage();
};

}  // namespace antagonist
