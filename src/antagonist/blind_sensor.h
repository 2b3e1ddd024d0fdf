#pragma once

#include "antagonist/sight.h"
#include "antagonist/vorma.h"
#include "common/script.h"

namespace antagonist {

/// A zone about her while the pepper blinds her: the player who blunders into it gives himself away, and she sees
/// again.
class VormaCloseSensor : public ScriptComponent {
public:
    Ref<SceneObject> vorma;     ///< "VormaParent"
    Ref<SceneObject> vormaEye;  ///< "VormaEyes"

    void onTriggerEnter(Collider& other) override {
        if (!isPlayer(other)) return;
        vorma->get<Collider>().setEnabled(true);
        vormaEye->get<EnemyEye>().setEnabled(true);
        auto& brain = vorma->get<EnemyAIVorma>();
        brain.hitByPepper = false;
        brain.vormaLock->setActive(false);  // Her mark would otherwise hang over her until she next falls.
        self().setActive(false);
    }
};

}  // namespace antagonist
