#pragma once

#include "house/doors/watcher.h"
#include "platform/navigation/nav_obstacle.h"

namespace house {

/// A door between two rooms, which sounds, rattles when it is locked, and is in Vorma's way while it is not shut.
class RoomDoor : public Watcher {
public:
    Ref<NavObstacle> Innerdoor;
    SoundClip doorOpen, doorClose;
    SoundClip doorLockedLjud;      ///< the rattle
    bool doorLocked = false;       ///< it has only just been rattled
    OptionalRef<NavObstacle> obs;  ///< its own obstacle, which is off in practice

    std::string_view rattleClip() const { return rattleClip_; }
    void onStart() override;
    void onFrame() override;

protected:
    RoomDoor(const Motion& motion, std::string_view rattleClip, float rattleSeconds)
        : Watcher(motion), rattleClip_(rattleClip), rattleSeconds_(rattleSeconds) {}

    virtual const SoundClip& openingSound() const { return doorOpen; }
    void setOff() override;
    void cameToRest(bool open) override;

private:
    TimedRoutine timerDoorlocked();

    std::string_view rattleClip_;
    float rattleSeconds_;
};

/// The ordinary inner door. Opened while it is locked, it is unlocked from then on.
class OpenCloseDoors : public RoomDoor {
public:
    SoundClip doorUnLockedLjud;

    OpenCloseDoors() : RoomDoor(motions::innerDoor, rattleClips::innerDoor, 1) {}

    void onTriggerEnter(Collider& other) override { giveWayTo(other); }

protected:
    OpenCloseDoors(const Motion& motion, std::string_view rattleClip, float rattleSeconds)
        : RoomDoor(motion, rattleClip, rattleSeconds) {}

    const SoundClip& openingSound() const override;
    void cameToRest(bool open) override;
};

/// The attic door, which shuts itself a little after each opening and locks whenever it shuts.
class OpenCloseDoorVind : public OpenCloseDoors {
public:
    OpenCloseDoorVind() : OpenCloseDoorVind(motions::atticDoor, rattleClips::innerDoor) {}

protected:
    OpenCloseDoorVind(const Motion& motion, std::string_view rattleClip) : OpenCloseDoors(motion, rattleClip, 1.3f) {}

    void cameToRest(bool open) override;

private:
    TimedRoutine shutItself();
};

/// As the attic door, but it watches clips of its own.
class OpenCloseBackdoor final : public OpenCloseDoorVind {
public:
    OpenCloseBackdoor() : OpenCloseDoorVind(motions::backDoor, rattleClips::backDoor) {}

    /// It keeps its obstacle in practice too.
    void onStart() override {}
};

/// Answers each inner-door clip that is played on the back door with that door's own. Add it before the watcher.
class BackDoorRelay : public ScriptComponent {
public:
    static constexpr std::pair<std::string_view, std::string_view> answers[] = {
        {motions::innerDoor.openClip, motions::backDoor.openClip},
        {motions::innerDoor.closeClip, motions::backDoor.closeClip},
        {rattleClips::innerDoor, rattleClips::backDoor},
    };

    void onFrame() override;

private:
    std::string_view answered_;  ///< the answer last started, and when
    float answeredAt_ = 0;
};

/// Switches its object off, and with it the obstacle that keeps Vorma out, once somebody has unlocked `door`.
class BarrierWhileLocked : public ScriptComponent {
public:
    Ref<SceneObject> door;
    std::string_view lockedTag;

    void onFrame() override;
};

class OpenCloseSmallDoors final : public RoomDoor {
public:
    OpenCloseSmallDoors() : RoomDoor(motions::smallDoor, rattleClips::smallDoor, 1) {}

    void onTriggerEnter(Collider& other) override;
};

/// On a door stop: makes its obstacle carve for as long as an old door asks.
class enableDisableCarve : public ScriptComponent {
public:
    OptionalRef<NavObstacle> Innerdoor;
    bool doorOpenCarve = false;

    void onStart() override { Innerdoor = get<NavObstacle>(); }
    void onFrame() override { Innerdoor->setCarving(doorOpenCarve); }
};

/// A door of the old wing, which only the second woman opens. It is not solid while it moves.
class OldDoor : public Watcher {
public:
    Ref<SceneObject> doorStop;  ///< carries enableDisableCarve
    bool DoorBlocked = false;   ///< held shut for good

    void onFrame() override;

protected:
    using Watcher::Watcher;

    void setOff() override;
    void cameToRest(bool /*open*/) override { leaf().setEnabled(true); }
    TimedRoutine timerDoorclosed() override { return DoorBlocked ? slam() : Watcher::timerDoorclosed(); }

private:
    TimedRoutine slam();
};

using OpenCloseOldDoor = WatcherOf<OldDoor, motions::oldDoor>;
using OpenCloseLeftOldDoor = WatcherOf<OldDoor, motions::oldLeftDoor>;

}  // namespace house
