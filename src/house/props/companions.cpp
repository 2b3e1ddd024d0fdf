/*
 * Plays sounds for loose things as they land, frees kinematic bodies so that they fall, and
 * destroys objects after a delay. Shove answers the same touch as the script that frees the body
 * and does nothing while the body is still kinematic, so it has to run after that script. It then
 * looks for a direction with room and gives the body its starting speeds.
 */
#include "house/props/companions.h"

#include "platform/application.h"
#include "platform/physics/physics_body.h"

namespace house {
namespace {

TimedRoutine destroyAfter(Ref<SceneObject> object, float delay) {
    co_await seconds(delay);
    // Tested after the wait, since the object may have gone in the meantime.
    if (object) object->destroy();
}

// Casts nine rays, at three heights on each of three lines side by side; a single hit on the world
// layer rules the direction out. For a thing 1 wide and 2 high they start 0.75 ahead of its
// position and run 2.2 further.
bool hasRoomToFall(const PhysicsBody& body, Vec3 size, Vec3 direction) {
    constexpr LayerMask obstacles = layerBit(layers::world);
    const Vec3 beside = glm::cross(axis::up, direction) * size.x * 0.7f;
    const Vec3 foot = body.self().position() + direction * size.x * 0.75f;
    for (const Vec3 offset : {-beside, Vec3(0), beside}) {
        for (const float height : {0.3f, 0.72f, 1.2f}) {
            const Vec3 from = foot + offset + axis::up * height;
            if (body.app().physics().raycast(from, direction, size.y + 0.2f, obstacles)) return false;
        }
    }
    return true;
}

/// The way nearest to `wanted` in which it reaches the floor, rather than a wall or a table.
Vec3 clearWay(const PhysicsBody& body, Vec3 size, Vec3 wanted) {
    // Tries 0, then 20 and -20, then 40 and -40 degrees, so the first clear direction is also one
    // of the least turned.
    for (int degrees = 0; degrees <= 180; degrees += 20) {
        for (const int side : {1, -1}) {
            const Vec3 direction = aroundAxis(axis::up, float(side * degrees)) * wanted;
            if (hasRoomToFall(body, size, direction)) return direction;
        }
    }
    // With no room on any side it still goes over, the way that was wanted.
    return wanted;
}

/// About the edge of its foot, just fast enough to be sure of going over.
void topple(PhysicsBody& body, Vec3 size, Vec3 direction) {
    // The taller the thing, the slower the spin: 3.8 at a height of 1, 1.9 at a height of 4.
    const float spin = 3.8f / std::sqrt(size.y);
    body.setAngularVelocity(glm::cross(axis::up, direction) * spin);
    // The speed that its centre has when the body turns about the foot's edge: half the height
    // forward and half the depth up, times the spin. With the spin alone it would turn about its
    // centre.
    body.setVelocity((direction * size.y + axis::up * std::min(size.x, size.z)) * (spin / 2));
}

void pitchForward(PhysicsBody& body) {
    body.setAngularVelocity(body.self().right() * 1.5f + body.self().forward() * 0.6f);
    body.setVelocity(body.self().forward() * 2.2f + axis::up * 1.5f);
}

}  // namespace

void onlySound::onTriggerEnter(Collider& other) {
    if (other.tag() == tags::floor) get<AudioPlayer>().playOneShot(ObjectLjud);
}

void boxFall::onTriggerEnter(Collider& other) {
    if (other.tag() == "Terrain") get<AudioPlayer>().playOneShot(boxLjud);
}

void rivNerTavla::onTriggerEnter(Collider& other) {
    if (isPlayer(other) || other.tag() == "arrow") get<PhysicsBody>().setKinematic(false);
}

void disableKinematic::onTriggerEnter(Collider& other) {
    if (!isPlayer(other) || std::exchange(done, true)) return;
    get<PhysicsBody>().setKinematic(false);
    get<AudioPlayer>().playOneShot(sound);
}

void Shove::onTriggerEnter(Collider& other) {
    auto& body = get<PhysicsBody>();
    if (body.isKinematic() || !trigger->enabled()) return;
    // Later touches stop at the test above, so the thing is shoved once.
    trigger->setEnabled(false);
    for (Collider* part : self().allInTree<Collider>()) app().physics().ignoreCollision(*part, other);

    if (!standingSize) return pitchForward(body);
    const Vec3 away = (self().position() - other.self().position()) * Vec3(1, 0, 1);
    // A touch from almost straight above or below leaves no horizontal direction to normalise, so
    // its own forward axis is used.
    const Vec3 wanted = glm::length(away) > 0.01f ? glm::normalize(away) : self().forward();
    topple(body, *standingSize, clearWay(body, *standingSize, wanted));
}

void destroyInSeconds::onStart() {
    startRoutine(destroyAfter(self(), 1.3f));
}

void destroyObjects::onStart() {
    startRoutine(destroyAfter(object, timer));
}

}  // namespace house
