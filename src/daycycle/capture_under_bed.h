#pragma once

#include "daycycle/day_end.h"

namespace daycycle {

/// Ends the day on which she looks under his bed. He is switched off then, so no capture sequence runs.
class playerCaughtUnderBed : public DayEnding {
public:
    Ref<SceneObject> allBedButtons;
    Ref<SceneObject> bedCam1Holder, bedCam2Holder, bedCam3Holder;  ///< on while he lies under that bed
    Ref<SceneObject> bedCam1, bedCam2, bedCam3;                    ///< the views that turn
    Ref<SceneObject> dropButton;
    Ref<SceneObject> playerHukaKnapp;  ///< the crouch button itself: he wakes standing, as after any other capture
    OptionalRef<SceneObject> spraySoundholder;

    /// She runs it.
    TimedRoutine EndDayUnderBed();

private:
    void clearBeds();
    void standBesideBed();
};

}  // namespace daycycle
