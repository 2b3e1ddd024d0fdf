#pragma once

#include "common/script.h"

namespace antagonist {

/// A mannequin in the lumber loft that turns round on its stand to watch him, with a creak of its joints,
/// for 5 s each time he comes near. It is gone 35 s after the first time, as if it had never stood there. It finds the
/// player as it starts, so it is switched on by a zone that he walks into before he reaches its own.
class manikinMove : public ScriptComponent {
public:
    static constexpr float turnSeconds = 5, goneAfterSeconds = 30;

    bool startStopMoving = false;  ///< it is turning toward him
    bool soundPlayed = false;
    OptionalRef<SceneObject> player;       ///< found as it starts
    int damping = 2;                       ///< how fast it turns: the share of the way, a second
    OptionalRef<SceneObject> soundHolder;  ///< "SoundEffects", found as it starts
    OptionalRef<SceneObject> gameController;

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

private:
    /// Each entry runs its own: a later one ends the turn that it began, and only the first one's end removes it.
    TimedRoutine Timer();
};

}  // namespace antagonist
