#pragma once

#include <vector>

#include "common/script.h"
#include "platform/ui/graphic.h"
#include "platform/ui/screen_texture.h"

namespace player {
class CameraFollowExample;
}

namespace daycycle {

/// What the two ends of a day have in common. Both sit on "GameController". What he has achieved stays as it is.
class DayEnding : public ScriptComponent {
public:
    Ref<Image> blackScreenTexture;
    Ref<SceneObject> daysCountHolder;  ///< carries startNewDay and resetDay
    Ref<SceneObject> furnitureHolder;
    Ref<SceneObject> playerBedAnim, playerInBedCam;  ///< the bed rig's clips, and its view
    Ref<SceneObject> Vorma, VormaStartPos;
    Ref<SceneObject> Player, PlayerStartPos, playerCam;
    Ref<SceneObject> DoorHolder, PickUpHolder;
    OptionalRef<SceneObject> playerStop;  ///< "Main Camera"
    OptionalRef<player::CameraFollowExample> playerStopscript;

    Ref<SceneObject> joystick, crouchButton, optionButton, mittPrick;
    Ref<ScreenTexture> joystickTexture, joystickRingTexture;
    Ref<SceneObject> bedButton1, bedButton2, bedButton3;
    Ref<SceneObject> dropButtonHolder, shootButtonHolder, remoteAndSprayButtonParent;

    Ref<SceneObject> soundHolder2;  ///< the ambience that fades with the picture
    Ref<SceneObject> teddyMusicHolder, vormaHuntMusicHolder;
    OptionalRef<SceneObject> bastuSteamHolder;
    std::vector<Ref<SceneObject>> beartraps;

    /// Removes every trap that holds him.
    void beartrapDestroy();

protected:
    void silenceMusic();
    void levelLook();
    /// Whether he is kept from using and taking things.
    void setTaken(bool taken);
    /// Both go back to where they begin, he switched off and she without her brain or her routines.
    void sendBothHome();
    void hideControls(float stickAlpha);
    void beginNextDay();
};

/// Ends the day after a capture sequence.
class endDay : public DayEnding {
public:
    bool enDayStart = false;  ///< a day is ending
    Ref<SceneObject> gameController;
    Ref<SceneObject> playerHead, swipe;
    Ref<SceneObject> Sound1, Sound2, Sound3;  ///< ambiences: he wakes to the second
    std::vector<Ref<SceneObject>> farBeds;    ///< those of the other places where he may be caught
    Ref<SceneObject> VormaEyeLock, VormaBlindSensor;
    OptionalRef<SceneObject> Spider;

    Ref<SceneObject> coffinButton1, coffinButton2, carButton;
    OptionalRef<Image> trapButtonUI;
    OptionalRef<SceneObject> trapButton, trapBar;
    OptionalRef<SceneObject> brunnsvevButton;  ///< the well's crank
    OptionalRef<SceneObject> spraySoundHolder, sprayButton, remoteButton;

    // The cell.
    OptionalRef<SceneObject> cameraSee, prisonDoorTrigger, prisonDoor, prisonGaller, prisonGallerColliders;

    /// Seven seconds to the next morning. While one runs, another does nothing.
    TimedRoutine EndDay();

private:
    void resetPlayer();
    void resetButtons();
    void resetVorma();
    void resetCell();
};

}  // namespace daycycle
