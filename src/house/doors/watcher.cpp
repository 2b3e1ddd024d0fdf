/*
 * Turns a clip seen playing into a timed move. `DoorOpen` flips at once, so one clip starts one
 * move, and the timer then writes the tag before it calls the subclass.
 */
#include "house/doors/watcher.h"

namespace house {

void Watcher::onFrame() {
    if (!DoorOpen && isPlaying(motion_.openClip)) beginMove(true);
    if (DoorOpen && isPlaying(motion_.closeClip)) beginMove(false);
    skipNeedlessClip();
}

void Watcher::skipNeedlessClip() const {
    const std::string_view clip = DoorOpen ? motion_.openClip : motion_.closeClip;
    if (DoorMoving || !isPlaying(clip)) return;
    auto& clips = get<ClipAnimation>();
    // An open door told to open again, with `seconds` 1, jumps to 0.94 s; a clip already beyond
    // that is never wound back.
    clips.setTime(clip, std::max(clips.time(clip), motion_.seconds * 0.94f));
}

void Watcher::giveWayTo(Collider& other) const {
    if (!DoorMoving || isPlayer(other)) app().physics().ignoreCollision(leaf(), other, DoorMoving);
}

void Watcher::beginMove(bool open) {
    DoorOpen = open;
    DoorMoving = true;
    setOff();
    self().setTag(untagged);
    startRoutine(open ? timerDooropen() : timerDoorclosed());
}

TimedRoutine Watcher::comeToRest(bool open) {
    co_await seconds(motion_.seconds);
    self().setTag(open ? motion_.openTag : motion_.closedTag);
    DoorMoving = false;
    cameToRest(open);
}

}  // namespace house
