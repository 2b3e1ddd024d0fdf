#pragma once

#include <array>

#include "common/script.h"
#include "platform/navigation/nav_agent.h"

/// Merovel, the drowned bride. She walks the house among all nineteen waypoints and opens the old doors and the
/// wardrobe. Only the chase trigger sends her after the player, and her sword never harms him.
namespace antagonist {

/// The clips that her brain plays on her body.
namespace merovelClip {
inline constexpr std::string_view walk = "Walk", idle = "idle", attack = "attack", hurt = "hurt",
                                  head = "ManiacHeadAnim";
}

/// Merovel's brain, on the object tagged "Maniac" beside her NavAgent. It runs as a list of steps in each frame
/// (merovel/brain.cpp), each of which sees what the earlier ones left.
class AIfollow : public ScriptComponent {
public:
    static constexpr int waypointCount = 19;
    static constexpr float patrolSpeed = 3.8f, chaseSpeed = 7.6f, chaseStoppingDistance = 4.5f;
    static constexpr float walkClipSpeed = 1.4f, chaseClipSpeed = 2.0f;
    /// Seconds of sight memory that a chase starts with, and that a sight of him renews.
    static constexpr float memorySeconds = 10, memoryWhileHiding = 4;

    // Where she walks.
    OptionalRef<SceneObject> target;                          ///< a waypoint, or the player while she hunts
    std::array<OptionalRef<SceneObject>, waypointCount> nav;  ///< "Nav1" to "Nav19", found as she starts
    OptionalRef<SceneObject> player;                          ///< "Player", found as she starts
    OptionalRef<NavAgent> navComponent;                       ///< her own agent, found as she starts

    // Her rig.
    Ref<SceneObject> animationHolder;                       ///< her body, with "Walk", "idle", "attack" and "hurt"
    Ref<SceneObject> monsterHeadAnim;                       ///< her head, whose "ManiacHeadAnim" plays from the start
    Ref<SceneObject> breathSoundHolder, screamSoundHolder;  ///< carry maniacBreath and maniacScream
    Ref<SceneObject> maniacHandSmash;                       ///< shows while she hunts
    Ref<SceneObject> monsterHand;                           ///< its collider is off while she is hurt
    Ref<SceneObject> yellowRay1;                            ///< her eye ray runs along its forward axis
    Ref<SceneObject> yellowRay2;                            ///< and her door ray along this one's
    float yellowRayLenght = 0;
    SoundClip maniacFootstepsWalk, maniacFootstepsFollow;  ///< on the AudioPlayer of her own object
    float seeRange = 10, attackRange = 4;
    float RobotRotatespeed = 0.1f;

    // The hunt.
    bool seePlayer = false;  ///< the sight memory is alive; only the chase trigger starts it
    float playerVisibleTimer = 0;
    bool PlayerVisible = false;  ///< her eye ray last met the player
    bool playerHiding = false;   ///< he is shut in the two-leaf wardrobe
    bool reduseraTimerHiding = false;
    bool attackingPlayer = false;
    bool FollowPlayer = false;     ///< a chase is under way
    bool stopFollow = false;       ///< she patrols
    bool maniacSeePlayer = false;  ///< the cry and the fast breath have sounded for this chase
    bool startHittingPlayer = false, stopHittingPlayer = false;
    bool seeLockerDoor = false, ManiacSeeLocker = false;  ///< only the scene sets these

    // Her gait and her patrol.
    bool maniacMoving = false, footstepPlaying = false;
    bool timerOnOff = true, timerStop = false;
    float timer = 0;  ///< seconds waited near the waypoint
    bool waypointStop = false;
    float number = 0;  ///< the last waypoint draw
    float distance = 0, distanceWaypoint = 0;
    float seeClosedDoorTimer = 3, seeClosedGarderobDoorTimer = 3;
    float Stucktimer = 0;
    bool StucktimerOnOff = false;

    // What only the scene brings about.
    bool monsterIsFreezed = false, disableMonster = false;
    bool monsterHurt = false;
    float timerCount2 = 2;
    bool stopAndAttackPlayer = false;

    void onStart() override;
    void onFrame() override;

    void letMomSwing() {}
    TimedRoutine stopAndAttack();
    void playerStillHiding() {}
    void followPlayer();
    TimedRoutine stopfollowPlayer();
    TimedRoutine attackPlayer();
    TimedRoutine randomNavAfterAttack();
    void randomNav();
    /// Heads at a walk for the waypoint that `number` names, 1 to 19.
    void newNav();
    TimedRoutine afterFollow();

private:
    ClipAnimation& clips() const { return animationHolder->get<ClipAnimation>(); }
    AudioPlayer& feet() const { return get<AudioPlayer>(); }
    bool isMoving() const { return navComponent->velocity() != Vec3(0); }
    Vec3 levelToward(const SceneObject& thing) const;
    void idleAndSilent();
    void gaitRefresh();

    // The steps of a frame, in order. The first two return false when the frame ends there.
    void setUpFreeze();
    bool sufferHurt();
    void measure();
    void showGait();
    void countMemory();
    void engage();
    void engageHidden();
    void waitAtWaypoint();
    void walkToTarget();
    void huntOrGiveUp();
    void look();
    void feelForDoors();
    void turnClose();
    void guardAgainstStanding();
};

/// Her breathing, on the breath holder's own AudioPlayer.
class maniacBreath : public ScriptComponent {
public:
    SoundClip breathSlow, breathFast, hurt, freezed;

    void onStart() override;
    void stopAudio() {}
    void maniacBreathSlow() { sound(breathSlow); }
    void maniacBreathFast() { sound(breathFast); }
    void maniachurt() { sound(hurt); }
    void maniafreezed() { sound(freezed); }

private:
    void sound(const SoundClip& clip);
};

/// Her cries, on the scream holder's own AudioPlayer.
class maniacScream : public ScriptComponent {
public:
    SoundClip seePlayerSound, hitSword, scream;

    void maniacSeePlayer();
    void swordHit() { app().audio().playAtPoint(hitSword, self().position()); }
    void ManiacScream() { app().audio().playAtPoint(scream, self().position()); }
};

/// The sword and her pain, for the events of her clips.
class soundEffects2 : public ScriptComponent {
public:
    SoundClip sword, pain, die;

    void onStart() override { get<AudioPlayer>().clip = sword; }
    void swordSwing() { sound(sword); }
    void merovelPain() { sound(pain); }
    void merovelDie() { sound(die); }

private:
    void sound(const SoundClip& clip);
};

/// Slows the "Attack" clip of `merovel` to a tenth.
class animationSpeed : public ScriptComponent {
public:
    Ref<SceneObject> merovel;

    void onStart() override { merovel->get<ClipAnimation>().setSpeed("Attack", 0.1f); }
};

}  // namespace antagonist
