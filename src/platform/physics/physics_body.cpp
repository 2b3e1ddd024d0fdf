/*
 * Holds a body's settings and velocity, and flags on its proxy what the simulation has to take
 * over. The component keeps its own values, so setters work while it is disabled. A fresh proxy
 * starts with every flag raised and so picks them up. The proxy lives from enabling to disabling.
 */
#include "platform/physics/physics_body.h"

#include "platform/physics/physics_world.h"

namespace platform {
namespace {

// Keeps the mass above zero, since `addForce` divides by it.
constexpr float leastMass = 1e-3f;

}  // namespace

PhysicsBody::PhysicsBody(float mass) : mass_(std::max(mass, leastMass)) {}

PhysicsBody::~PhysicsBody() = default;

PhysicsBody& PhysicsBody::setMass(float mass) {
    return change(mass_, std::max(mass, leastMass));
}

PhysicsBody& PhysicsBody::setKinematic(bool kinematic) {
    if (kinematic) velocity_ = angularVelocity_ = Vec3(0);
    return change(kinematic_, kinematic);
}

PhysicsBody& PhysicsBody::setUseGravity(bool use) {
    return change(usesGravity_, use);
}

PhysicsBody& PhysicsBody::setDrag(float drag) {
    return change(drag_, drag);
}

PhysicsBody& PhysicsBody::setAngularDrag(float drag) {
    return change(angularDrag_, drag);
}

template <class T>
PhysicsBody& PhysicsBody::change(T& setting, T value) {
    // Writes the value in any case, but marks the proxy only on a real change, so repeating a
    // setting costs no rebuild.
    if (std::exchange(setting, value) != value && proxy_) proxy_->outdated = true;
    return *this;
}

void PhysicsBody::setVelocity(Vec3 velocity) {
    if (!kinematic_ && std::exchange(velocity_, velocity) != velocity && proxy_) proxy_->pushed = true;
}

void PhysicsBody::setAngularVelocity(Vec3 radians) {
    if (!kinematic_ && std::exchange(angularVelocity_, radians) != radians && proxy_) proxy_->pushed = true;
}

Vec3 PhysicsBody::impulseOf(Vec3 force, ForceMode mode) const {
    // Every mode is reduced to an impulse. For a mass of 2, a velocity change of 3 becomes 6,
    // which `addForce` divides by 2 to get 3 again.
    return force * (mode == ForceMode::continuous ? Clock::physicsStep : mode == ForceMode::impulse ? 1 : mass_);
}

void PhysicsBody::addForce(Vec3 force, ForceMode mode) {
    setVelocity(velocity_ + impulseOf(force, mode) / mass_);
}

void PhysicsBody::addForceAt(Vec3 force, Vec3 point, ForceMode mode) {
    addForce(force, mode);
    if (kinematic_ || !proxy_) return;
    proxy_->offCentreImpulse += impulseOf(force, mode);
    // Moments are summed about the world's origin. Together with the summed impulse they give the
    // moment about any centre c, as moment minus c × impulse. An impulse (3, 0, 0) at (0, 2, 0)
    // adds (0, 0, -6).
    proxy_->offCentreMoment += glm::cross(point, impulseOf(force, mode));
}

bool PhysicsBody::isSleeping() const {
    // Changes still waiting for the next step count as being awake; a body without a proxy counts
    // as asleep.
    return !proxy_ || !(proxy_->outdated || proxy_->moved || proxy_->pushed || proxy_->isAwake());
}

void PhysicsBody::onEnable() {
    self().interpolateForDrawing();
    proxy_ = std::make_unique<BodyProxy>(*this);
    worldOf(*this).dynamics.add(*proxy_);
    reassignColliders();
}

void PhysicsBody::onDisable() {
    // Dynamics needs the proxy to take it out, so it is destroyed only afterwards.
    worldOf(*this).dynamics.remove(*proxy_);
    proxy_.reset();
    velocity_ = angularVelocity_ = Vec3(0);
    reassignColliders();
}

void PhysicsBody::onMoved() {
    if (proxy_) proxy_->moved = true;
}

void PhysicsBody::reassignColliders() {
    for (Collider* collider : self().allInTree<Collider>()) {
        // Enabling or disabling a body leaves the ancestors as they were, so the digest is cleared
        // to void the earlier lookup of the collider's body.
        if (collider->proxy_) collider->proxy_->lineage = 0;
        collider->onMoved();
    }
}

}  // namespace platform
