#pragma once

#include "common/script.h"

namespace antagonist {

/// Her face, shown for a tenth of a second once the scene sets `faceReady`, and never again.
class MomHead : public ScriptComponent {
public:
    static constexpr float flashSeconds = 0.1f;

    Ref<SceneObject> momFaceScare;
    bool faceReady = false;  ///< set by the scene
    bool faceNot = false;    ///< it has been shown
    OptionalRef<SceneObject> ljudHolder;

    void onFrame() override;
    TimedRoutine faceScare();
};

/// Brings her flying head out 5 s after its own object first comes on.
class startMomHead : public ScriptComponent {
public:
    static constexpr float waitSeconds = 5;

    Ref<SceneObject> head;

    void onStart() override;

private:
    TimedRoutine comeOut();
};

/// On the flying head: takes it away 1 s after it first comes on.
class selfDestructMomFly : public ScriptComponent {
public:
    static constexpr float flightSeconds = 1;

    Ref<SceneObject> head;

    void onStart() override;

private:
    TimedRoutine vanish();
};

}  // namespace antagonist
