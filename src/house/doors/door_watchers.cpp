/*
 * Runs the room doors, the back door, the small doors and the old door by watching clips and tags.
 * Where a class extends the shared per-frame check, that check runs first and the class then adds
 * its rattle or tag. Timed routines later clear flags or shut a door again.
 */
#include "house/doors/door_watchers.h"

namespace house {

void RoomDoor::onStart() {
    if (difficultyOf(settings()) != Difficulty::practice) return;
    obs = get<NavObstacle>();
    obs->setEnabled(false);
}

void RoomDoor::onFrame() {
    Watcher::onFrame();
    // Only a shut door rattles, and doorLocked keeps the rattle from sounding anew in each frame
    // of its clip.
    if (DoorOpen || doorLocked || !isPlaying(rattleClip_)) return;
    doorLocked = true;
    sound(doorLockedLjud);
    startRoutine(timerDoorlocked());
}

void RoomDoor::setOff() {
    sound(DoorOpen ? openingSound() : doorClose);
    if (DoorOpen) Innerdoor->setCarving(true);
}

void RoomDoor::cameToRest(bool open) {
    if (!open) Innerdoor->setCarving(!enabled());
}

TimedRoutine RoomDoor::timerDoorlocked() {
    // This must last as long as the clip: if the flag cleared earlier, onFrame would take the same
    // clip for a new rattle.
    co_await seconds(rattleSeconds_);
    doorLocked = false;
}

const SoundClip& OpenCloseDoors::openingSound() const {
    // Relies on the locked tag still being in place as the door sets off.
    return self().tag() == lockedTags::innerDoor ? doorUnLockedLjud : doorOpen;
}

void OpenCloseDoors::cameToRest(bool open) {
    RoomDoor::cameToRest(open);
    if (!open) doorLocked = false;
}

void OpenCloseDoorVind::cameToRest(bool open) {
    OpenCloseDoors::cameToRest(open);
    if (open) startRoutine(shutItself());
}

TimedRoutine OpenCloseDoorVind::shutItself() {
    co_await seconds(3);
    get<ClipAnimation>().play(motions::innerDoor.closeClip);
    skipNeedlessClip();
}

void BackDoorRelay::onFrame() {
    auto& clips = get<ClipAnimation>();
    for (const auto& [asked, answer] : answers) {
        if (!clips.isPlaying(asked)) continue;
        // Vorma asks again and again while she rattles it; the answer goes on from where it was, not from its start.
        const float since = gameTime() - answeredAt_;
        const bool again = answer == answered_ && since < clips.length(answer);
        clips.play(answer);
        if (again) {
            // Asked again 0.5 s into a 2 s answer, it jumps to 0.5; answeredAt_ stays as it was,
            // so the answer still ends on time.
            clips.setTime(answer, since);
        } else {
            answered_ = answer;
            answeredAt_ = gameTime();
        }
    }
}

void OpenCloseSmallDoors::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) giveWayTo(other);
}

void BarrierWhileLocked::onFrame() {
    if (door->tag() != lockedTag) self().setActive(false);
}

void OldDoor::onFrame() {
    Watcher::onFrame();
    // Comes after the shared check, so that the blocked door's tag wins over one set there.
    if (DoorBlocked) self().setTag(lockedTags::oldDoor);
}

void OldDoor::setOff() {
    doorStop->get<enableDisableCarve>().doorOpenCarve = DoorOpen;
    leaf().setEnabled(false);
}

TimedRoutine OldDoor::slam() {
    co_await seconds(1);
    DoorMoving = false;
    leaf().setEnabled(true);
}

}  // namespace house
