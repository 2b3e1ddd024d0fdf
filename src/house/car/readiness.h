#pragma once

#include "common/script.h"
#include "platform/ui/control.h"

namespace house {

/// How far the car has been mended, and what it is doing. Nothing that is fitted ever comes off again.
class checkTheCar : public ScriptComponent {
public:
    static constexpr int headScrews = 6;

    Ref<SceneObject> vorma;
    bool batteryOK = false, topplockOK = false, sparkplugOK = false;  ///< fitted
    bool fuelOK = false;
    bool playerHaveCarKey = false;
    int topplocksskruvar = 0;  ///< screws tightened

    Ref<SceneObject> startButton, forwardButton, reverseButton;
    bool forwardOK = false, reverseOK = false;  ///< which way it can go next; with neither, it backs
    bool engineOn = false, carMoving = false;
    Ref<SceneObject> engineStartSound, engineOnSound;

    Ref<SceneObject> canNotStartCarText, needCarKeyText;
    bool textTimerOnOff = false;
    float textTimer = 0;

    void onFrame() override;
    /// Starts the engine, or says why it will not start.
    void startCar();

private:
    bool isMended() const;
    TimedRoutine startEngine();
};

/// The start button.
class startTheCar : public ScriptComponent {
public:
    Ref<SceneObject> gameController;
    Ref<Button> btn1;

    void onStart() override;
    void TaskOnClick() { gameController->get<checkTheCar>().startCar(); }
};

/// Keeps the driving buttons hidden while the player is on his feet in its zone.
class inactivateButtons : public ScriptComponent {
public:
    Ref<SceneObject> forwardButton, backButton, startButton;

    void onTriggerStay(Collider& other) override;
};

}  // namespace house
