#pragma once

#include "common/script.h"

namespace antagonist {

/// Lets the skull that is wedged in the vault fall the first time he walks under it.
class skullTrigger : public ScriptComponent {
public:
    Ref<SceneObject> skull;  ///< its PhysicsBody is kinematic until then
    bool skullFallen = false;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace antagonist
