#pragma once

#include "common/script.h"
#include "platform/ui/control.h"

namespace house {

/// What the two drive buttons and the two sensors all switch. A drive is a clip, which a sensor ends.
struct DriveParts {
    Ref<SceneObject> gameController;
    Ref<SceneObject> outOffCarButton, optionButton;
    Ref<SceneObject> engineOnSound;
    Ref<SceneObject> CarHitTriggers;
};

class DriveButton : public ScriptComponent, public DriveParts {
public:
    Ref<SceneObject> carAnimation;
    Ref<Button> btn1;

    void onStart() override;
    virtual void TaskOnClick() = 0;

protected:
    /// Nothing can be pressed until the drive is over.
    void setOff(std::string_view clip, SceneObject& button, SceneObject& sound);
    /// For every drive but the last.
    void leaveIdle();
};

class forwardCar : public DriveButton {
public:
    Ref<SceneObject> forwardButton, carSensorFront;
    Ref<SceneObject> carForwardSound, backCrashSound;
    Ref<SceneObject> escapeMusic, mainMusic;

    void TaskOnClick() override;
};

class reverseCar : public DriveButton {
public:
    Ref<SceneObject> reverseButton;
    bool reverse1Played = false;  ///< it has left its parking place
    Ref<SceneObject> carReverseSound1, frontCrashSound, frontCrashSound2;

    void TaskOnClick() override;
};

/// Runs her down, once in a run, unless she is standing at the driver's door.
class carHitVorma : public ScriptComponent {
public:
    bool noMoreHit = false;
    OptionalRef<SceneObject> Vorma;

    void onTriggerEnter(Collider& other) override;
};

/// Ends the run, from the moment its object comes on.
class theEndCarEscape : public ScriptComponent {
public:
    Ref<SceneObject> GameController, theEndText;
    float time = 0, time2 = 0;  ///< seconds until the caption, and from there to the menu
    Ref<SceneObject> VormaHuntMusicHolder;

    void onStart() override { startRoutine(ending()); }

private:
    TimedRoutine ending();
};

}  // namespace house
