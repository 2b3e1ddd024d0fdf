#pragma once

#include "common/player_zone.h"
#include "platform/ui/control.h"

namespace house {

/// The zone about the remote lock, within which its receiver hears the remote control.
class remoteLocktrigger : public common::PlayerZone {
public:
    bool playerNearDoorLock = false;

private:
    void onPlayerEnter() override { playerNearDoorLock = true; }
    void onPlayerExit() override { playerNearDoorLock = false; }
};

/// Keeps the get-closer hint up for a few seconds.
class remoteTextScript : public ScriptComponent {
public:
    static constexpr float showSeconds = 3;

    Ref<SceneObject> needToGetCloserText;
    bool textTimerOnOff = false;
    float textTimer = 0;

    void onFrame() override;
};

/// The remote control's button. Near the lock it opens the small door for good; from further off it only asks him to
/// come closer. Either way the remote clicks.
class UseRemote : public ScriptComponent {
public:
    static constexpr Color unlockedLamp{0, 1, 0, 1};

    Ref<SceneObject> doorLock;  ///< carries remoteLocktrigger
    Ref<SceneObject> lamp;
    Ref<SceneObject> doorLockCollider;
    Ref<SceneObject> lockSound;  ///< sounds as it is switched on
    Ref<SceneObject> door;
    Ref<SceneObject> doorLockOpen, doorLockClosed;
    Ref<SceneObject> soundHolder;  ///< the sound bank
    Ref<SceneObject> needToGetCloserText;
    Ref<SceneObject> remoteTextHolder;  ///< carries remoteTextScript
    bool doorUnlocked = false;
    Ref<Button> btn1;

    void onStart() override;
    void TaskOnClick();

private:
    void unlock();
};

}  // namespace house
