#pragma once

#include "common/script.h"

namespace house {

/// The cell's barred door, on "prisonDoor". It starts open, and keeps its state in its tag: "Untagged" while it moves
/// and while it stands open, "prisondoorlocked" from a second after it has slammed. Drawing both bolts makes it fall.
class prisonDoorOpenClose : public ScriptComponent {
public:
    static constexpr std::string_view openClip = "prisondoorOpen", closeClip = "prisondoorClose";
    static constexpr std::string_view lockedTag = "prisondoorlocked";
    static constexpr float moveSeconds = 1;
    static constexpr float glintSeconds = 30;  ///< after it locks, the bolts glint to a player who has not found them
    static constexpr float looseSeconds = 2, goneSeconds = 15;
    static constexpr float tipSpeed = 0.8f;  ///< units a second, given to its top as it comes loose

    bool DoorOpen = true;
    bool DoorMoving = false;  ///< the player passes through it meanwhile
    SoundClip doorOpen, doorClose;
    bool sprint1Bort = false, sprint2Bort = false;  ///< that bolt has been drawn
    Ref<SceneObject> sprint1, sprint2;              ///< "Sprint1", "Sprint2"
    Ref<SceneObject> sparcle1, sparcle2;            ///< "Sparkle1", "Sparkle2"
    bool doorFree = false;
    Ref<SceneObject> galler;           ///< the bars, whose own collider is off while the cell can be shut
    Ref<SceneObject> gallerColliders;  ///< the bars' colliders while it can
    Ref<SceneObject> doorTrigger, camSeeTrigger;
    Ref<SceneObject> camSound;   ///< the alarm lamp
    bool doorOpenAgain = false;  ///< Vorma has opened it, once a run
    Ref<SceneObject> vorma;

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

private:
    TimedRoutine timerDooropen();
    TimedRoutine timerDoorclosed();
    TimedRoutine doorLoose();
    void tipOver();

    void beginMove(bool open, const SoundClip& clip);
    bool isPlaying(std::string_view clip) const { return get<ClipAnimation>().isPlaying(clip); }
    /// Each bolt, with its name, its tag and its glint, for those still there.
    template <class Act>
    void forEachBolt(Act act);
    void letVormaIn(Collider& other);
};

/// One of the cell door's two bolts. Once drawn, it drops out of its staple and is gone.
class sprintScript : public ScriptComponent {
public:
    bool sprintGone = false;
    Ref<SceneObject> sparcle1;  ///< the glint that draws the eye to this bolt

    void onFrame() override;

private:
    TimedRoutine sprintTimer();
};

}  // namespace house
