#pragma once

#include "common/script.h"

/// What sets loose things falling, lets them be heard without calling Vorma, and clears them away.
namespace house {

class onlySound : public ScriptComponent {
public:
    SoundClip ObjectLjud;

    void onTriggerEnter(Collider& other) override;
};

class ragdollFallSound : public onlySound {};

class boxFall : public ScriptComponent {
public:
    SoundClip boxLjud;

    void onTriggerEnter(Collider& other) override;
};

/// A painting comes off its nail when the player or a dart touches it.
class rivNerTavla : public ScriptComponent {
public:
    void onTriggerEnter(Collider& other) override;
};

/// A thing stands fast until the player first touches it.
class disableKinematic : public ScriptComponent {
public:
    SoundClip sound;
    bool done = false;

    void onTriggerEnter(Collider& other) override;
};

/// Follows either of those two on the same object, and sees to it that what they set loose does fall: it sends the
/// thing on its way, clear of whatever touched it, and switches off the trigger.
class Shove : public ScriptComponent {
public:
    Ref<Collider> trigger;
    /// Of a thing that stands on the floor and goes over, away from the touch if there is room. Without one it leaves
    /// its wall or ledge along its own +z.
    std::optional<Vec3> standingSize;

    void onTriggerEnter(Collider& other) override;
};

class destroyInSeconds : public ScriptComponent {
public:
    void onStart() override;
};

class destroyObjects : public ScriptComponent {
public:
    Ref<SceneObject> object;
    float timer = 0;

    void onStart() override;
};

}  // namespace house
