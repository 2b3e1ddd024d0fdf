#pragma once

#include "common/script.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/ui/control.h"

namespace house {

/// The player's open action. It shows the open button for whatever he looks at, by its tag, and acts on a press.
/// A tag that it does not know changes nothing: the button stays as it is, and a press stays pending.
class openDoors : public ScriptComponent {
public:
    bool openTheDoor = false;  ///< a press is pending
    bool playSound = false;    ///< that press has been used by something that acts once a press
    bool playerTaken = false;  ///< caught, or escaping
    bool textTimerOnOff = false;
    float textTimer = 0;
    bool canJumpOut = false, canJumpIn = false;  ///< he stands in one of the window's zones
    bool garageportLock = false;                 ///< the padlock is off
    bool playerFanHurt = false;
    bool playerTrySteal = false;                     ///< the crow has just gone for him
    LayerMask layerMask = layerBit(layers::player);  ///< inverted as it starts

    Ref<SceneObject> doorRay, openDoorButton;
    Ref<SceneObject> gameController, vorma;
    Ref<SceneObject> footstepScriptHolder;  ///< the camera
    Ref<SceneObject> bloodScreenHolder;
    Ref<SceneObject> checkPcrouch, winController;
    Ref<SceneObject> microSparks;
    Ref<SceneObject> garageportAnimHolder, carSensorFront;
    Ref<SceneObject> needCarkeyText, garageportLockedText;
    Ref<SceneObject> giljotin;
    Ref<SceneObject> secretDoor, secretDoorTrigger;
    OptionalRef<SceneObject> bastuSpak, bastuSteam, bastuBom, noiceObjectBastu;
    Ref<SceneObject> bastuDoor;
    Ref<NavObstacle> bastuDoorCarv;
    Ref<SceneObject> tavelspak;
    Ref<SceneObject> bokhylla;  ///< with a sound source of its own
    OptionalRef<SceneObject> Crow;

    SoundClip microDoor, fingerFan, giljotinLjud, doorLockedLjud, secretDoorButton, garagePortSound, bakluckaLocked,
        brokenCarDoor, switchOnOff, bastuBomNer, bokhyllaLjud, crowAttack, burDoor, moveGaller;

    void onStart() override { layerMask = ~layerMask; }
    void onFrame() override;

private:
    void lookAhead();
    bool answerDoor(SceneObject& hit);
    void answerMechanism(SceneObject& hit);
    void timeHint();

    void tryBoot(SceneObject& lid);
    void tryGaragePort(SceneObject& handle);
    void openMicrowave(SceneObject& door);
    void rattleCellDoor(SceneObject& door);
    void touchFan(SceneObject& fan);
    void climbWindow(SceneObject& window);
    void dropGuillotine(SceneObject& lever);
    void pressHiddenButton(SceneObject& button);
    void switchSaunaOn(SceneObject& lever);
    void switchSaunaOff(SceneObject& lever);
    void lowerBar(SceneObject& bar);
    void raiseBar(SceneObject& bar);
    void knockOffCarDoor(SceneObject& door);
    void openGloveBox(SceneObject& lid);
    void stealFromCrow(SceneObject& item);
    void pullPainting(SceneObject& lever);
    void openCage(SceneObject& door);
    void moveGrating(SceneObject& grating);
    void lookAway(SceneObject& nothing);

    TimedRoutine bastuBommenNere();
    TimedRoutine bastuBommenUppe();
    TimedRoutine crowAttackPlayer();

    /// Both show the button. The first is true while a press is pending, the second once for each press.
    bool offer();
    bool offerOnce();
    void hideButton() { openDoorButton->setActive(false); }
    void endPress();
    /// Ends the press, and leaves nothing more to do with `hit`.
    void useUp(SceneObject& hit);
    void showHint(SceneObject& text);
    void hurtPlayer();
    void sound(const SoundClip& clip) { get<AudioPlayer>().playOneShot(clip); }

    /// The door that the pending press has set going, and the tag that it had at rest. A press lasts only until that
    /// door is seen to move, wherever the ray falls by then: a cabinet's leaf is not solid while it moves, and the ray
    /// passes through it to whatever lies behind.
    OptionalRef<SceneObject> pressedDoor_;
    std::string_view pressedTag_;
};

/// The open button. It only asks; `openDoors` acts in its next frame.
class pressOpenDoor : public ScriptComponent {
public:
    Ref<SceneObject> doorScriptHolder;
    Ref<Button> btn1;

    void onStart() override;
    void TaskOnClick();
};

}  // namespace house
