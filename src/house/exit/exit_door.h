#pragma once

#include "common/script.h"
#include "platform/ui/graphic.h"
#include "player/body/look.h"

namespace house {

/// Puts the extra locks on the front door, knows which locks are off, and lets the player out when they all are.
class CheckExitDoor : public ScriptComponent {
public:
    /// Set by the player's hands, and never cleared.
    bool lampa1ok = false, lampa2ok = false, planka1Bort = false, planka2Bort = false, hangLockBort = false;
    bool DpadlockBort = false, batteryLockOk = false, extremeLockOk = false;
    float counter = 0;  ///< how many of those are set

    bool extraLockPlaced = false;  ///< the code padlock is on the door
    /// That difficulty's locks have been placed.
    bool easyDiff = false, normalDiff = false, hardDiff = false, extremeDiff = false, practiseDiff = false;

    /// All off until placed: the code padlock, the battery lock, the lock motor, and what opens the first two.
    Ref<SceneObject> extraLock, extraLockHard, extraLockExtreme;
    std::array<Ref<SceneObject>, 5> padlockCodePL, battery;

    Ref<SceneObject> Vorma, VormaSkin, VormaBone;
    Ref<SceneObject> player, footstepScriptHolder, dooropener, seeHolder, soundHolder;
    Ref<SceneObject> swipe, joystick, crouchButton, CantopenDoorYetText;
    OptionalRef<SceneObject> trapButton, trapBar;
    OptionalRef<Image> removeBar;
    Ref<Image> blackScreenTexture;

    OptionalRef<SceneObject> playerStop;  ///< these two are found as he escapes
    OptionalRef<player::CameraFollowExample> playerStopscript;

    void onFrame() override;
    /// The key is turned: either he is out, or he is told that he is not yet.
    TimedRoutine openExitdoor();
    /// Shows the code padlock and one of its notes.
    void ExtralockTimer();
    /// Shows the battery lock and one of its batteries.
    void ExtralockTimerHard();

private:
    bool& placedFlag(Difficulty difficulty);
    bool wantsEveryLock(Difficulty difficulty) const;
    void showOneOf(const std::array<Ref<SceneObject>, 5>& objects) const;
    void hideVorma() const;
    bool isUnlocked(Difficulty difficulty) const;
    void sayNotYet() const;
    void stopEverybody();
};

/// A plank across the door, which hangs by its hinge. Without that it comes away from the wall and falls.
class NailedPlank : public ScriptComponent {
public:
    void onFrame() override;
};

}  // namespace house
