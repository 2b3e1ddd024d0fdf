#pragma once

#include <array>

#include "common/script.h"
#include "platform/animation/state_animator.h"
#include "platform/navigation/nav_agent.h"

/// The rats of the nightmare. Each darts to a spot nearby, sits there a while, and darts on; whatever touches it
/// makes it squeak, and a rat that gets its teeth into the player calls Vorma.
namespace antagonist {

inline constexpr std::array<std::string_view, 2> ratTags{"rat1", "rat2"};

/// A rat of the nightmare, which runs from spot to spot and pauses between.
class ratController : public ScriptComponent {
public:
    /// Units a second of its dash. While it waits, its agent's speed is 0.
    static constexpr float runSpeed = 4.5f;
    /// Set on a rat that is shot or bites: more than any pause, so that its pause ends at once.
    static constexpr float pauseOver = 100;

    float wanderRadius = 0;      ///< of the ball in which its next spot lies
    float wanderTimer = 0;       ///< seconds of running after which it looks for another spot; drawn anew from 10 to 29
    float waitingTimer = 0;      ///< seconds that it sits at a spot
    Ref<StateAnimator> ratAnim;  ///< with the states "Idle" and "Run"
    OptionalRef<NavAgent> agent;  ///< its own, fetched when it comes on
    float timer = 0;              ///< seconds run since its last spot was drawn
    float Waittimer = 0;          ///< seconds of its pause so far
    bool wait = false;            ///< it sits
    bool ratS = false;            ///< it has come to a stop
    bool ratR = false;            ///< it has set off
    SoundClip ratNoise;
    Ref<BoxCollider> boxCol;  ///< what a shot hits: there while it sits, gone while it runs

    void onEnable() override;
    void onStart() override;
    void onFrame() override;

    void ratStopped();
    void ratRunning();
    /// A squeak, for a clip's event.
    void getShoot();

private:
    void sit();
    void drawSpot();
};

/// The teeth of a rat: a trigger on it, which bites the player and squeaks at a bolt or at Vorma.
class ratBite : public ScriptComponent {
public:
    Ref<SceneObject> playerAnim;      ///< "Main Camera", with its "playerHurt" clip
    ObjectTemplate noiseobject;       ///< a source of noise, left where he is bitten
    Ref<SceneObject> noiseDropPoint;  ///< where it is left
    Ref<SceneObject> gameController;  ///< carries playerInBeartrap
    Ref<SceneObject> ratController;   ///< the rat
    SoundClip ratNoise;               ///< the bite
    SoundClip ratNoise2;              ///< a squeal of fright

    void onTriggerEnter(Collider& other) override;

private:
    void frighten(const SoundClip& squeak);
};

/// Left on the rats' spare object; it does nothing.
class playerRatBite : public ScriptComponent {};

}  // namespace antagonist
