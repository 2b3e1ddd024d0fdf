#pragma once

#include "common/script.h"
#include "platform/ui/control.h"

namespace player {

/// The crossbow. It aims where the player looks, and a press of the fire button looses the bolt at the first thing on
/// that line, in the first frame in which there is one.
class ShootArrow : public ScriptComponent {
public:
    static constexpr float range = 100;
    static constexpr float boltSpeed = 30;

    Ref<SceneObject> SeeRay;  ///< the aim: its position and forward axis
    ObjectTemplate arrow;     ///< the bolt in flight, which carries arrowHit
    Ref<SceneObject> bulletSpawn;
    bool shooting = false;  ///< a press is pending
    Ref<SceneObject> shootButton;
    Ref<SceneObject> gameController;
    Ref<SceneObject> laddad, Oladdad;  ///< the bow drawn, and slack
    Ref<SceneObject> Arrow;            ///< the bolt on the stock
    Ref<SceneObject> soundHolder;

    void onFrame() override;
    /// A press that found nothing to aim at is forgotten when the bow is put away, or it would go off by itself when
    /// next loaded.
    void onDisable() override { shooting = false; }

private:
    void loose(Vec3 target);
};

/// The crossbow's fire button.
class shootArrowButton : public ScriptComponent {
public:
    Ref<SceneObject> shootHolder;  ///< carries ShootArrow
    Ref<Button> btn1;

    void onStart() override;
};

/// A bolt in flight. In its first two seconds one that meets her puts her down, and sticks in her for two more before
/// it drops as a bolt that can be picked up.
class arrowHit : public ScriptComponent {
public:
    static constexpr float sharpSeconds = 2, stuckSeconds = 2;

    bool timer = false;      ///< too late to hurt her
    bool noMoreHit = false;  ///< it has struck her
    float depth = 0;         ///< how far it sinks in, along its own forward axis
    OptionalRef<SceneObject> Vorma;
    ObjectTemplate arrow;  ///< what is left lying

    /// She is looked for at once too, since a bolt loosed at her from close by strikes her before its first frame.
    void onCreate() override;
    void onFrame() override { Vorma = findByName(names::vorma); }
    void onTriggerEnter(Collider& other) override;

private:
    TimedRoutine blunt();
    void stickInto(SceneObject& her);
    /// Seen out by her brain rather than by the bolt, which is hidden with her body when a statue or a ragdoll takes
    /// her place within those two seconds, and would then never drop.
    static TimedRoutine dropLater(Ref<SceneObject> bolt, ObjectTemplate lying);
};

}  // namespace player
