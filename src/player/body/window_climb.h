#pragma once

#include "common/player_zone.h"

namespace player {

/// The climbs through the window to the yard: the body is gone while a camera of its own makes the trip.
class PlayerWindowController : public ScriptComponent {
public:
    Ref<SceneObject> player, vorma, window;
    Ref<SceneObject> camIndoor, camOutdoor;  ///< named for where they start
    Ref<SceneObject> PlayerOutPos, PlayerInPos;
    Ref<SceneObject> crouchButton;
    Ref<SceneObject> holeCollider;       ///< fills the open window meanwhile
    Ref<SceneObject> SoundOut, SoundIn;  ///< the beds that fade out and in on the way to the yard

    void jumpOut();
    void jumpIn();

private:
    void leave(SceneObject& camera, std::string_view clip);
    void arrive(SceneObject& camera, const SceneObject& spot, float yaw);
    TimedRoutine playerSpawnOutside();
    TimedRoutine playerSpawnInside();
};

/// Where he must stand to climb out.
class CanJumpOut : public PlayerZone {
public:
    Ref<SceneObject> player;

private:
    void onPlayerEnter() override;
    void onPlayerExit() override;
};

/// Where he must stand to climb in.
class CanJumpIn : public PlayerZone {
public:
    Ref<SceneObject> player;

private:
    void onPlayerEnter() override;
    void onPlayerExit() override;
};

}  // namespace player
