#pragma once

#include "platform/scene/object_template.h"
#include "scenes/antagonist/vorma_rig.h"

namespace scenes {

struct GameParts;

/// What she leaves where she falls.
struct FallenFigures {
    platform::ObjectTemplate ragdoll;      ///< "VormaRagdoll": after a bolt, the car or the sauna
    platform::ObjectTemplate shotRagdoll;  ///< "VormaForceRagdoll": thrown by the shot
    platform::ObjectTemplate statue;       ///< "VormaFreezedoll": frozen by the trap
};

/// The ragdolls are her own body on jointed limbs, and start in the pose in which `herBones` stand when the copy is
/// made; lacking those, as "arrowHit" leaves her. The statue is her body as "freezeTrap" leaves it, iced over.
FallenFigures makeFallenFigures(platform::Scene& scene, platform::Ref<platform::SceneObject> herBones);

/// The eight notices that tell how long she will be away, on the brain's fields, each carrying a VormaGoneText.
void addGoneNotices(const HudParts& hud, antagonist::EnemyAIVorma& brain);

/// The fallen figures, the eight notices that tell how long she is away, and the four spots at which she comes back:
/// on her brain and on `vormaRestart`. The blindness sensor is wired here too.
void addFallenFigures(platform::Scene& scene, const GameParts& parts);

}  // namespace scenes
