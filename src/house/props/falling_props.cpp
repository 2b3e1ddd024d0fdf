/*
 * Turns a landing into noise for Vorma and then deals with the fallen thing. A trigger entry that
 * landsOn() accepts starts land(), which alerts her, plays the sound, places the marker, waits for
 * the marker's clean-up and only then starts afterNoise(). The derived classes vary which contacts
 * count, what is heard, and whether the thing is frozen, marked, destroyed or made passable.
 */
#include "house/props/falling_props.h"

#include "platform/application.h"
#include "platform/core/random.h"
#include "platform/physics/physics_body.h"
#include "player/items/dropped_item.h"

namespace house {
namespace {

void freeze(SceneObject& prop) {
    for (Collider* collider : prop.allInTree<Collider>()) {
        // The walk covers the whole tree; colliders on the children are left as they are.
        if (&collider->self() == &prop) collider->setEnabled(false);
    }
    prop.get<PhysicsBody>().setKinematic(true);
}

void markFallen(SceneObject& prop) {
    // A thing that lands several times can come here more than once, and must carry the mark only
    // once.
    if (!prop.name().ends_with(fallenMark)) prop.setName(prop.name() + std::string(fallenMark));
}

}  // namespace

void FallingProp::onTriggerEnter(Collider& other) {
    if (landsOn(other)) startRoutine(land());
}

TimedRoutine FallingProp::land() {
    // She is not found if this started while she was switched off.
    if (!Vorma) Vorma = findByName(names::vorma);
    if (Vorma) antagonist::alertVorma(*Vorma, {.restartsSearch = true, .renewsPatience = landing_.renewsPatience});

    // Heard before the marker is down, unless it goes with the marker: then not at all when none is placed.
    if (!landing_.soundsOnlyWithMarker) playLanding();
    const antagonist::PlacedMarker marker = antagonist::placeNoiseMarker(*this, spawnObject, landing_.placement);
    if (marker.spawned && landing_.soundsOnlyWithMarker) playLanding();
    co_await marker.cleanUp;
    startRoutine(afterNoise());
}

bool FallingFurniture::landsOn(const Collider& other) {
    // The floor test comes first, so that brushing something else does not use up touchGround.
    return FallingProp::landsOn(other) && !(kind_.landsOnce && std::exchange(touchGround, true));
}

TimedRoutine FallingFurniture::afterNoise() {
    // Further entries start no new landing, but those already under way run on to their end.
    get<Collider>().setEnabled(false);
    co_await seconds(kind_.secondsToSettle);
    freeze(*ParentObject);
    markFallen(*ParentObject);
    if (!kind_.secondsToVanish) co_return;
    // Counted on top of the settling: ObjectFallFloorDestroys goes 3 + 10 = 13 seconds after the
    // marker's clean-up.
    co_await seconds(*kind_.secondsToVanish);
    ParentObject->destroy();
}

void objectsFallFloorTavla::playLanding() {
    // The list must hold at least one clip, as at() throws on an empty one.
    get<AudioPlayer>().playOneShot(ObjectLjud.at(std::size_t(random().range(0, int(ObjectLjud.size())))));
}

TimedRoutine objectsFallFloorTavla::afterNoise() {
    // Each bounce runs its own copy of this routine, so they may overlap; freezing twice changes
    // nothing, and notMore keeps the marking to one.
    co_await seconds(6);
    freeze(*ParentObject);
    nameIt();
}

void objectsFallFloorTavla::nameIt() {
    if (!std::exchange(notMore, true)) markFallen(*ParentObject);
}

void arrowFalls::onStart() {
    FallingProp::onStart();
    objectResetPos = findByName(player::itemResetPoint);
}

void arrowFalls::onTriggerEnter(Collider& other) {
    if (other.tag() == tags::catchFloor) player::bringBack(*ParentObject, *objectResetPos);
    FallingProp::onTriggerEnter(other);
}

bool arrowFalls::landsOn(const Collider& other) {
    // The first floor contact sets audioPlayed, and further ones are refused while it stays set.
    return FallingProp::landsOn(other) && !std::exchange(audioPlayed, true);
}

TimedRoutine noiceObjectFalls::afterNoise() {
    get<PhysicsBody>().setKinematic(true);
    // This is not a coroutine itself: the body is frozen at the call, and the waiting is done by
    // the routine handed back.
    return destroy();
}

TimedRoutine noiceObjectFalls::destroy() {
    co_await seconds(5);
    self().destroy();
}

void FallingLitter::onTriggerEnter(Collider& other) {
    // Done on entry, so a player who is already inside the trigger when the flag is set still
    // collides until entering again.
    if (haveMakedSound && isPlayer(other)) app().physics().ignoreCollision(ParentObject->get<Collider>(), other);
    FallingProp::onTriggerEnter(other);
}

TimedRoutine FallingLitter::HaveMakedSound() {
    co_await seconds(2);
    haveMakedSound = true;
}

TimedRoutine objectSoundAndDestroys::afterNoise() {
    // Started alongside rather than awaited, so both times run from the same moment: passable
    // after 2 seconds, gone after 10.
    startRoutine(HaveMakedSound());
    co_await seconds(10);
    ParentObject->destroy();
}

}  // namespace house
