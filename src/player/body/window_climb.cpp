/*
 * Carries the player through the window by swapping his body for a travelling camera. A jump calls
 * leave(), which switches the body off and starts the camera's clip, and then a routine that waits
 * out the trip and calls arrive() to set him down on the far side. The zones at the end merely
 * raise and lower the flags in openDoors.
 */
#include "player/body/window_climb.h"

#include "antagonist/vorma.h"
#include "daycycle/sound/ambience.h"
#include "house/use/open_doors.h"

namespace player {

void PlayerWindowController::jumpOut() {
    leave(*camIndoor, "CamInToOut");
    daycycle::crossFadeBeds(*SoundOut, *SoundIn);
    startRoutine(playerSpawnOutside());
}

void PlayerWindowController::jumpIn() {
    leave(*camOutdoor, "CamOutToIn");
    daycycle::crossFadeBeds(*SoundIn, *SoundOut);
    startRoutine(playerSpawnInside());
}

TimedRoutine PlayerWindowController::playerSpawnOutside() {
    // This has to cover the camera's clip, as arrive() switches the camera off whether or not the
    // clip has ended.
    co_await seconds(2.1f);
    arrive(*camIndoor, *PlayerOutPos, -180);
}

TimedRoutine PlayerWindowController::playerSpawnInside() {
    co_await seconds(1.75f);
    arrive(*camOutdoor, *PlayerInPos, 0);
}

// Must be followed by arrive() with the same camera, or the body stays off and the hole stays
// filled.
void PlayerWindowController::leave(SceneObject& camera, std::string_view clip) {
    vorma->get<antagonist::EnemyAIVorma>().seePlayer = false;
    player->setActive(false);
    camera.setActive(true);
    holeCollider->setActive(true);
    window->get<ClipAnimation>().play("WindowOpenClose");
    camera.get<ClipAnimation>().play(clip);
}

void PlayerWindowController::arrive(SceneObject& camera, const SceneObject& spot, float yaw) {
    player->setPosition(spot.position());
    player->setLocalEulerAngles({0, yaw, 0});
    player->setActive(true);
    camera.setActive(false);
    crouchButton->setActive(true);
    holeCollider->setActive(false);
}

void CanJumpOut::onPlayerEnter() {
    player->get<house::openDoors>().canJumpOut = true;
}

void CanJumpOut::onPlayerExit() {
    player->get<house::openDoors>().canJumpOut = false;
}

void CanJumpIn::onPlayerEnter() {
    player->get<house::openDoors>().canJumpIn = true;
}

void CanJumpIn::onPlayerExit() {
    player->get<house::openDoors>().canJumpIn = false;
}

}  // namespace player
