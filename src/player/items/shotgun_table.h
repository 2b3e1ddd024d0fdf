#pragma once

#include "common/script.h"

namespace player {

/// Around the workbench in the workshop. Each part of the shotgun that he carries up to it is laid on it; the third
/// makes the whole gun, with shells beside it.
class DeliverShotgunParts : public ScriptComponent {
public:
    Ref<SceneObject> gameController;
    bool shotgunPart1 = false, shotgunPart2 = false, shotgunPart3 = false;  ///< that part lies on the table
    Ref<SceneObject> shotgunPart1Table, shotgunPart2Table, shotgunPart3Table;
    Ref<SceneObject> shotgunPart1Hand, shotgunPart2Hand, shotgunPart3Hand;
    Ref<SceneObject> dropObjectButton;
    Ref<SceneObject> Shotgun, moreAmmo;  ///< lying, to be picked up, once the gun is whole
    SoundClip placeObjectSound;

    void onTriggerStay(Collider& other) override;
};

}  // namespace player
