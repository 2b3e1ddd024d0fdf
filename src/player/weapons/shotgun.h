#pragma once

#include <span>

#include "common/script.h"
#include "platform/ui/control.h"

namespace player {

/// The shotgun: one shell, and a shot that strikes the first thing within range along the aim. The fire button only
/// asks; the shot goes off in this script's next frame.
class shootGun : public ScriptComponent {
public:
    static constexpr float range = 13;

    Ref<SceneObject> SeeRay1;  ///< the aim: its position and forward axis
    Ref<SceneObject> Vorma;
    Ref<SceneObject> playerShootAnim;  ///< has the clip "shootGun", his flinch
    bool shooting = false;             ///< a press is pending
    Ref<SceneObject> shootButton;
    int power = 500;                   ///< the push given to a loose thing that is hit
    Ref<SceneObject> ammoCheckHolder;  ///< carries PickUp, which knows whether it is loaded
    Ref<SceneObject> shotgunAnim;      ///< the gun in his hand, which has the clip "Shoot"
    Ref<SceneObject> soundHolder;
    ObjectTemplate vormaHearSound;  ///< gives him away to her
    Ref<SceneObject> noiceDP;       ///< where that is left
    bool shootingOnGascan = false;  ///< a gas can has gone up: no other will, from a shot
    Ref<SceneObject> Spider;        ///< carries spiderControll
    /// Those that the house may lack; a shot finds no tag of theirs then.
    OptionalRef<SceneObject> rat1, rat2, crow, crowBurDead, crowEatDead, Skjutplatta;

    void onFrame() override;

private:
    /// What a shot does to the thing that it strikes, by its tag.
    struct Strike {
        std::string_view tag;
        void (shootGun::*effect)(SceneObject& target);
    };
    static std::span<const Strike> strikes();

    void shoot();
    void hitVorma(SceneObject& target);
    void hitBearTrap(SceneObject& target);
    void hitSpiderHatch(SceneObject& target);
    void hitSpiderNest(SceneObject& target);
    void hitSpider(SceneObject& target);
    void hitGascan(SceneObject& target);
    void hitRat1(SceneObject& target);
    void hitRat2(SceneObject& target);
    void hitCage(SceneObject& target);
    void hitCrowInCage(SceneObject& target);
    void hitCrowAtBowl(SceneObject& target);
    void hitSlidePlate(SceneObject& target);
    void killCrow(SceneObject& dead);
};

/// The shotgun's fire button.
class shootGunButton : public ScriptComponent {
public:
    Ref<SceneObject> shootHolder;  ///< carries shootGun
    Ref<Button> btn1;

    void onStart() override;
};

}  // namespace player
