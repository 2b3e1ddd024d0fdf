#pragma once

#include "common/script.h"

namespace house {

/// The old wing's sliding door. It runs open along the world's x while a plate is pressed, and back shut when none is,
/// its grinding sound stopping at either end.
class doorSlide : public ScriptComponent {
public:
    static constexpr float shutX = 20.60735f, openX = 16.31f;
    static constexpr float unitsPerSecond = 3;

    bool plattaTryck = false;  ///< a plate is pressed
    bool maxH = false;         ///< fully open
    bool maxV = false;         ///< fully shut
    bool stopsound = false;    ///< the sound has been stopped at the end it stands at
    bool startsound = false;
    /// The plates that he stands on. There is one on either side, and the door runs back only when he is off both.
    int platesDown = 0;

    void onStart() override;
    void onFrame() override;
    void StartSound();
    void StopSound();
};

/// A plate in the floor that holds the sliding door open while he stands on it.
class tryckplatta : public ScriptComponent {
public:
    Ref<SceneObject> slideDoor;      ///< carries doorSlide
    bool ironKlumpOnPlace = false;   ///< a weight lies on it, and the door stays open for good
    SoundClip tryckplattaLjud;       ///< its click
    Ref<SceneObject> soundHolder;    ///< the doorSlide whose sound it starts
    Ref<SceneObject> standOnPlatta;  ///< carries haveObjects, which is told while he stands here

    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void press(bool down);
};

}  // namespace house
