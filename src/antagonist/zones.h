#pragma once

#include "common/script.h"

/// Places where something happens when Vorma comes by.
namespace antagonist {

/// Where she must stand to pull the player from the car.
class vormaStandCarTrigger : public ScriptComponent {
public:
    Ref<SceneObject> vorma;

    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// Outside the cell. When the alarm first brings her here she stops to gloat; a player who gets here has escaped.
class vormaClosePrisondoor : public ScriptComponent {
public:
    Ref<SceneObject> vorma;
    Ref<SceneObject> noiceObjects;  ///< the alarm's sources of noise
    Ref<SceneObject> camSound;      ///< the alarm lamp
    bool firstTime = false;         ///< she has been here
    bool playerEscaped = false;

    void onTriggerEnter(Collider& other) override;
};

/// The first time that she passes, she knocks down the planks that are still nailed up in the attic.
class stopVorma : public ScriptComponent {
public:
    Ref<SceneObject> planka1, planka2, planka3;
    SoundClip taBortPlanka;

    void onTriggerEnter(Collider& other) override;

private:
    /// False if no plank of that name is still there.
    bool knockDown(std::string_view name, const Ref<SceneObject>& plank);
};

}  // namespace antagonist
