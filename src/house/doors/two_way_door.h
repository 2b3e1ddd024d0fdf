#pragma once

#include "common/script.h"
#include "house/doors/motions.h"

namespace house {

/// The door that swings to either side. With no health left it is smashed. The player passes through the leaf while it
/// swings, as through a room door's, until he next comes up to it at rest: one that falls shut as he comes back
/// neither shoves him aside nor stops him, and then swings away from him.
class OpenCloseDoorV : public ScriptComponent {
public:
    static constexpr std::string_view smashClip = "InnerDoorVSmash";

    bool doorOpen = false;  ///< open or opening, to either side
    float doorHealth = 0;
    bool doorDead = false;
    Ref<SceneObject> doorStop;
    SoundClip doorDeadLjud;

    void onStart() override { doorHealth = 100; }
    void onFrame() override;
    /// Its trigger, which must be added after the leaf's collider, meets someone.
    void onTriggerEnter(Collider& other) override;

private:
    void smash();
    void watch(const Motion& side);
    TimedRoutine comeToRest(float after, std::string_view tag);
    TimedRoutine removeDoor();
};

/// Swings a two-way door away from whoever walks into the zone on this object, whose +z is the door's H side, and
/// lets it fall shut when they have gone.
class TwoWaySwing : public ScriptComponent {
public:
    Ref<SceneObject> door;
    SoundClip swingOpen, swingShut;

    void onTriggerStay(Collider& other) override;
    void onFrame() override;

private:
    void command(std::string_view clip, const SoundClip& sound);

    float lastPassed_ = 0;
};

}  // namespace house
