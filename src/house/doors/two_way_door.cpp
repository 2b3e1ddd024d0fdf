/*
 * Runs a door that opens to both sides, and the zone that works it. The zone plays a side's clip
 * on the door; the door notices the clip, goes untagged, and takes that side's tag once the time
 * is up. The zone reads that tag before its next command, so the two meet only through clips and
 * tags.
 */
#include "house/doors/two_way_door.h"

#include "platform/navigation/nav_agent.h"

namespace house {
namespace {

bool walks(const Collider& collider) {
    if (isPlayer(collider)) return true;
    if (collider.isTrigger()) return false;
    for (const SceneObject* object = &collider.self(); object; object = object->parent()) {
        if (object->tryGet<NavAgent>()) return true;
    }
    return false;
}

}  // namespace

void OpenCloseDoorV::onFrame() {
    if (doorHealth <= 0 && !doorDead) smash();
    watch(motions::twoWayRight);
    watch(motions::twoWayLeft);
}

void OpenCloseDoorV::onTriggerEnter(Collider& other) {
    const bool moving = self().tag() == untagged;
    // At rest, anyone who arrives collides with the leaf again; on the move, only the player is
    // let through.
    if (!moving || isPlayer(other)) app().physics().ignoreCollision(get<Collider>(), other, moving);
}

void OpenCloseDoorV::smash() {
    doorDead = true;
    get<ClipAnimation>().play(smashClip);
    self().setTag(untagged);
    get<Collider>().setEnabled(false);
    doorStop->setActive(false);
    app().audio().playAtPoint(doorDeadLjud, self().position());
    startRoutine(removeDoor());
}

void OpenCloseDoorV::watch(const Motion& side) {
    for (const bool open : {true, false}) {
        // `doorOpen` serves both sides and changes on the first frame of a clip, so the frames
        // after it start no second timer.
        if (doorOpen == open || !get<ClipAnimation>().isPlaying(open ? side.openClip : side.closeClip)) continue;
        doorOpen = open;
        self().setTag(untagged);
        startRoutine(comeToRest(side.seconds, open ? side.openTag : side.closedTag));
    }
}

TimedRoutine OpenCloseDoorV::comeToRest(float after, std::string_view tag) {
    co_await seconds(after);
    self().setTag(tag);
}

TimedRoutine OpenCloseDoorV::removeDoor() {
    co_await seconds(10);
    self().destroy();
}

void TwoWaySwing::onTriggerStay(Collider& other) {
    if (!door || !walks(other)) return;
    // Noted before the tag is tested, so that someone standing in an open doorway keeps it from
    // shutting.
    lastPassed_ = gameTime();
    if (door->tag() != motions::twoWayRight.closedTag && door->tag() != motions::twoWayLeft.closedTag) return;
    // A walker one unit behind the zone gives -1, and the door opens to the H side, away from him.
    const bool behind = glm::dot(other.self().position() - self().position(), self().forward()) < 0;
    command((behind ? motions::twoWayRight : motions::twoWayLeft).openClip, swingOpen);
}

void TwoWaySwing::onFrame() {
    constexpr float lingerSeconds = 1.5f;
    if (!door || gameTime() - lastPassed_ < lingerSeconds) return;
    for (const Motion* side : {&motions::twoWayRight, &motions::twoWayLeft}) {
        if (door->tag() == side->openTag) command(side->closeClip, swingShut);
    }
}

void TwoWaySwing::command(std::string_view clip, const SoundClip& sound) {
    auto& clips = door->get<ClipAnimation>();
    // A command refused here is tried again on a later call, since the tag has not changed.
    if (clips.isPlaying()) return;
    clips.play(clip);
    door->get<AudioPlayer>().playOneShot(sound);
}

}  // namespace house
