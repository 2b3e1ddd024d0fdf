#pragma once

#include "common/script.h"

namespace house {

/// The lock beside the steel door. A shot or a bolt that strikes its plate knocks it down, the bolt is drawn, and the
/// steel door is an ordinary closed door from then on. A second later the lock is gone, and nothing is left to hit.
class SkjutplattaDoor : public ScriptComponent {
public:
    static constexpr std::string_view plateClip = "skjutPlatta", boltClip = "skjutPlattaDel1", boltTag = "arrow";

    bool doorUnlocked = false;       ///< it was shot
    bool doorUnlockedArrow = false;  ///< a bolt has flown into it
    Ref<SceneObject> steelDoor;
    Ref<SceneObject> lockDel1, lockDel2;  ///< the plate, and the bolt
    SoundClip unlockLjud;

    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

private:
    void open();
    TimedRoutine ljudlength();
};

}  // namespace house
