#pragma once

#include "antagonist/restart.h"
#include "common/script.h"
#include "platform/render/mesh_renderer.h"

/// What lies where she fell: a ragdoll that fades, or a frozen statue that shatters. When it has run its course, it
/// arms her return on `vormaRestart`.
namespace antagonist {

/// How a kind of fallen figure hands over to her return.
struct Handover {
    void (vormaRestart::*loadDelay)();
    bool vormaRestart::*arm;
};
inline constexpr Handover afterFall{&vormaRestart::setTime, &vormaRestart::startTimer};
inline constexpr Handover afterShot{&vormaRestart::setTime2, &vormaRestart::startTimer2};

/// Seconds that a fallen figure lies still before it fades or breaks: the template's own, but always 15 on extreme.
float stillSeconds(const SettingsStore& settings, float fadeStartTime);

/// Her body, limp, on jointed bodies. It lies for a while, then fades away over `timerCount` seconds; his death makes
/// it fade at once.
class FadingRagdoll : public ScriptComponent {
public:
    OptionalRef<SceneObject> gameController;                  ///< found as it starts
    bool ragdollFade = true;                                  ///< fading now
    Shader shader2 = Shader::opaque;                          ///< the transparent one, found by its name as it starts
    Ref<MeshRenderer> rend;                                   ///< given `shader2` as it fades
    Ref<SceneObject> ragdollTexture;                          ///< the body, whose every material fades
    OptionalRef<SceneObject> leg1Texture, leg2Texture, Hair;  ///< for a figure whose legs or hair are drawn apart
    OptionalRef<SceneObject> Eyes, Tand, Bat;                 ///< hidden as it fades, since they cannot
    float fadeStartTime = 0;
    float timerCount = 5;  ///< seconds of fading left

    void onStart() override;
    void onFrame() override;

protected:
    explicit FadingRagdoll(const Handover& handover) : handover_(handover) {}

private:
    TimedRoutine lieStill();
    void fade();
    void handOver();

    const Handover& handover_;
};

/// One of a family of ragdolls that differ only in how long she then stays away.
template <const Handover& itsHandover>
class FadingRagdollOf final : public FadingRagdoll {
public:
    FadingRagdollOf() : FadingRagdoll(itsHandover) {}
};

/// After a bolt, the car or the sauna.
using RagdollFade = FadingRagdollOf<afterFall>;
/// After the shotgun, which keeps her away longer.
using RagdollShotFade = FadingRagdollOf<afterShot>;

/// Her frozen body, in four pieces held still. It shatters after a while, or at once when its trigger meets a floor,
/// and is cleared away 5 s after its own time to break.
class VormaBreak : public ScriptComponent {
public:
    Ref<SceneObject> parent;  ///< the statue's root
    OptionalRef<SceneObject> gameController;
    Ref<SceneObject> top;  ///< also has a mesh collider, made convex when it breaks
    Ref<SceneObject> head, leftArm, RightArm;
    SoundClip crashLjud;  ///< on the statue's own sound source
    bool haveBreaked = false;
    float fadeStartTime = 0;

    void onStart() override;
    void startBrake();
    void onTriggerEnter(Collider& other) override;

private:
    TimedRoutine standFrozen();
    TimedRoutine Destroytimer();
};

/// Leaves a copy of `vormaRagdoll` in its own place, 5 s after it starts, and goes.
class spawnRagdoll : public ScriptComponent {
public:
    ObjectTemplate vormaRagdoll;

    void onStart() override;

private:
    TimedRoutine spawn();
};

/// On the part of the shot ragdoll that the shot throws: pushes it away from the player, the harder the farther he is.
class adForceToBody : public ScriptComponent {
public:
    OptionalRef<SceneObject> player;  ///< found as it starts

    void onStart() override;
};

}  // namespace antagonist
