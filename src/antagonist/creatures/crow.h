#pragma once

#include "common/script.h"
#include "platform/animation/state_animator.h"

namespace antagonist {

/// The caged crow, which guards an item. It goes for a hand that reaches past it and cries out for her; seed in its
/// bowl sends it out to eat, and a shot into the cage sends it fluttering out and straight back in.
class CrowControl : public ScriptComponent {
public:
    static constexpr std::string_view idleState = "CrowIdle", attackState = "Attack";
    static constexpr std::string_view doorClip = "BurDoorOpen";
    /// The flights' clips on `CrowFlyAnim`.
    static constexpr std::string_view flyOutClip = "FlyEat", flyBackClip = "CrowFlyBack",
                                      flutterOutClip = "crowShootOut", flutterInClip = "crowShootIn";
    static constexpr std::string_view bowlTag = "birdseedplate";
    /// Its sounds are a little quieter than the house's.
    static constexpr float volumeScale = 0.7f;

    Ref<SceneObject> CrowBur;      ///< perched in the cage
    Ref<SceneObject> CrowFlyAnim;  ///< carries the flights' clips
    Ref<SceneObject> CrowFlyEat;   ///< flying out
    Ref<SceneObject> CrowFlyBack;  ///< flying home
    Ref<SceneObject> CrowEat;      ///< at the bowl
    Ref<SceneObject> BurDoor;      ///< tagged "burdoor" while it is shut
    Ref<SceneObject> Seed;         ///< shown in the bowl
    Ref<SceneObject> seedPlate;    ///< the bowl
    Ref<SceneObject> crowGone;     ///< off while it is out eating
    bool burdoorIsOpen = false;
    Ref<StateAnimator> CrowAnimHolder;  ///< the perched crow's, with "CrowIdle" and "Attack"
    bool CrowStartEat = false;          ///< its bowl has been filled
    bool isFlying = false;              ///< out on its trip to the bowl
    bool isAttacking = false;
    bool playerSteal = false;       ///< the player has reached for the item
    bool shootInBur = false;        ///< something was shot into the cage
    bool crowGetShoot = false;      ///< fluttering
    bool crowNotShotAgain = false;  ///< it has fluttered once, and only cries from now on
    ObjectTemplate VormaHear;       ///< the noise zone that the attack leaves
    Ref<SceneObject> VormaHearSP;   ///< where it is left
    SoundClip crowShootLjud;        ///< its cry when shot at

    void onStart() override;
    void onFrame() override;

private:
    TimedRoutine crowStartFly();
    TimedRoutine crowProtectItem();
    TimedRoutine crowStartFlyShoot();

    void openCageDoor();
};

/// A trigger in the cage: a bolt that flies into it is a shot into the cage.
class crowArrowShot : public ScriptComponent {
public:
    Ref<SceneObject> crow;  ///< carries CrowControl

    void onTriggerEnter(Collider& other) override;
};

/// A trigger about the crow at its bowl: a bolt only makes it cry.
class crowArrowShotEat : public ScriptComponent {
public:
    SoundClip crowShootLjud;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace antagonist
