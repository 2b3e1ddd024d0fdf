#pragma once

#include "common/script.h"

namespace house {

/// The red lamp beside the cell's camera: once started it blinks and beeps, half a second grey and half red, until
/// `soundOff`, then rests grey.
class camLampBlink : public ScriptComponent {
public:
    bool startBlink = false;  ///< start one cycle in the next frame
    bool soundOff = false;    ///< the alarm stops, for good
    Texture red, grey;
    SoundClip pipljud;  ///< the beep

    void onFrame() override;

private:
    TimedRoutine blinking();
    void show(const Texture& look);
};

/// The camera's view over the cell. The first time that the player walks into it, the cell door slams behind him,
/// the alarm starts, and noise after noise calls Vorma to the cell.
class cameraSeeTrigger : public ScriptComponent {
public:
    static constexpr float noiseSeconds = 15;  ///< between one noise and the next

    bool camSee = false;  ///< the trap has fired, once a run
    bool camActivated = false, doorClosed = false;
    Ref<SceneObject> noiceObject1, noiceObject2, noiceObject3, noiceObject4;
    Ref<SceneObject> Vorma, player;
    Ref<SceneObject> doorTrigger;  ///< in the cell's doorway, on while the cell is shut
    /// Nailed up in the attic; each falls out of the way when the trap fires if its nail is still in ("PlankaVind" …).
    OptionalRef<SceneObject> planka1, planka2, planka3;
    Ref<SceneObject> cameraAlarm, prisonDoor;

    void onTriggerEnter(Collider& other) override;

private:
    void shutIn();
    /// Belongs to this volume: hiding it stops the calls, and the noises not yet on stay off.
    TimedRoutine callVorma();
};

}  // namespace house
