#pragma once

#include "common/script.h"

namespace house {

/// Swings the secret wall wide, once, for the player who walks into the gap that the hidden button has opened.
class openSecretDoorTrigger : public ScriptComponent {
public:
    Ref<SceneObject> door;
    Ref<SceneObject> doorljud;  ///< sounds when it is switched on
    Ref<SceneObject> doorTrigger;

    void onTriggerEnter(Collider& other) override;
};

/// Clears the loose car door away some time after it has been knocked off.
class destroyCarDoor : public ScriptComponent {
public:
    float brokenCardoorTimer = 20;
    bool destroyBrokenCardorr = false;

    void onFrame() override;
};

/// Shows a button of its own while the player looks at a "dooropener".
class SeeDooropener : public ScriptComponent {
public:
    Ref<SceneObject> yellowRay1;
    Ref<SceneObject> hitDoorButton;

    void onFrame() override;
};

}  // namespace house
