/*
 * Handles items once they are out of the player's hand. Triggers answer what an item touches: a
 * catch floor sends it back to the reset point looked up at the start, and for most items an
 * ordinary floor also raises noise that calls her. A separate per-frame script moves the point
 * where dropped items appear.
 */
#include "player/items/dropped_item.h"

#include "antagonist/noise.h"
#include "platform/application.h"
#include "platform/physics/physics_body.h"

namespace player {

void bringBack(SceneObject& item, const SceneObject& place) {
    item.setPosition(place.position());
    // Otherwise the speed gained in the fall would carry on at the new place.
    item.get<PhysicsBody>().setVelocity(Vec3(0));
}

void HandObjectFalls::onStart() {
    Vorma = findByName(names::vorma);
    objectResetPos = findByName(itemResetPoint);
}

void HandObjectFalls::onTriggerEnter(Collider& other) {
    if (other.tag() == tags::catchFloor) return bringBack(*ParentObject, *objectResetPos);
    if (other.tag() != tags::floor) return;

    // She is not found if the item was dropped while she was switched off.
    if (!Vorma) Vorma = findByName(names::vorma);
    if (Vorma) antagonist::alertVorma(*Vorma, {.restartsSearch = true, .renewsPatience = true});
    get<AudioPlayer>().playOneShot(ObjectLjud);
    antagonist::placeNoiseMarker(*this, spawnObject, antagonist::MarkerPlacement::delayedCleanUp);
}

void teddyFalls::onStart() {
    objectResetPos = findByName(itemResetPoint);
    player = findByName(names::player);
    if (player) app().physics().ignoreCollision(ParentObject->get<Collider>(), player->get<Collider>());
}

void teddyFalls::onTriggerEnter(Collider& other) {
    // Covers a player who was not found at the start, when the exclusion there was skipped.
    if (isPlayer(other)) app().physics().ignoreCollision(ParentObject->get<Collider>(), other);
    if (other.tag() == tags::catchFloor) bringBack(*ParentObject, *objectResetPos);
}

void objectIsMoving::onTriggerEnter(Collider& other) {
    SceneObject& drawer = other.self();
    if (drawer.name() == "ByroLoda" || drawer.name() == "Loda") self().setParent(&drawer);
}

void DropPointKeeper::onFrame() {
    constexpr float clearance = 0.6f;
    constexpr LayerMask obstacles = ~(layerBit(layers::player) | layerBit(layers::seenOnly) | layerBit(layers::item));

    const Quat heading = fromEuler({0, self().parent()->eulerAngles().y, 0});
    const Vec3 way = heading * Vec3(0, -below, ahead);
    const float wanted = glm::length(way);
    // The ray runs 0.6 past the wanted point, so a wall just behind it counts too. With the
    // default offsets `wanted` is about 1.43: a hit at 1.0 leaves 0.4 free, and one nearer than
    // 0.6 leaves 0, which puts the point at the eye.
    const auto hit = app().physics().raycast(eye->position(), way, wanted + clearance, obstacles);
    const float free = hit ? std::max(hit->distance - clearance, 0.0f) : wanted;
    self().setPose({eye->position() + way * (free / wanted), heading});
}

}  // namespace player
