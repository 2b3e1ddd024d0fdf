#pragma once

#include "common/script.h"

namespace antagonist {

/// What falls into its volume and sets the bats off: a loose board, not the player.
inline constexpr std::string_view batsFloorTag = "floor";

/// Sets the bats off when something tagged "floor" drops into its volume, and goes with its holder.
class TriggerBats : public ScriptComponent {
public:
    Ref<SceneObject> bats, triggerHolder;

    void onTriggerEnter(Collider& other) override;
};

/// Sets the bats off when the player walks into its volume, and goes with its holder.
class resetFloorTrigger : public ScriptComponent {
public:
    Ref<SceneObject> bats, triggerHolder;

    void onTriggerEnter(Collider& other) override;
};

/// On the flock: hides it 2 s after each time it is shown, and waits for the next.
class destroyBats : public ScriptComponent {
public:
    static constexpr float shownSeconds = 2;

    Ref<SceneObject> bats;
    float timer = 0;  ///< seconds left to fly

    void onStart() override;
    void onFrame() override;
};

}  // namespace antagonist
