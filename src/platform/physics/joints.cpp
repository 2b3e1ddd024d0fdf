/*
 * Turns joint components into Bullet constraints. Enabling a joint only files a link with
 * Dynamics. `connect` later fixes the joint's rest frame and builds a hinge or a cone between the
 * body and the other body, or the ground when none was given. `disconnect` undoes this but keeps
 * the link, so that the same joint can be connected again.
 */
#include "platform/physics/joints.h"

#include "platform/physics/physics_world.h"

namespace platform {
namespace {

std::unique_ptr<btTypedConstraint> makeHinge(btRigidBody& base, const Pose& onBase, btRigidBody& limb,
                                             const Pose& onLimb, float minTurn, float maxTurn) {
    // The limb goes in as Bullet's body A. Swapping the two would flip the sign of the angle, and
    // with it the meaning of the limits.
    auto hinge = std::make_unique<btHingeConstraint>(limb, base, toBullet(onLimb), toBullet(onBase));
    // A range of a full turn or more gets no limit: the default of -180 to 180 spans 360 and
    // swings freely.
    if (maxTurn - minTurn < 360) hinge->setLimit(glm::radians(minTurn), glm::radians(maxTurn));
    return hinge;
}

std::unique_ptr<btTypedConstraint> makeCone(btRigidBody& base, const Pose& onBase, btRigidBody& limb,
                                            const Pose& onLimb, float swing, float twist) {
    // Bullet twists a cone about its frame's x axis, while joint frames have z along the axis. A
    // turn of -90 degrees about up lays x onto z.
    const Pose xAlongAxis{Vec3(0), aroundAxis(axis::up, -90)};
    auto cone = std::make_unique<btConeTwistConstraint>(base, limb, toBullet(onBase * xAlongAxis),
                                                        toBullet(onLimb * xAlongAxis));
    cone->setLimit(glm::radians(swing), glm::radians(swing), glm::radians(twist));
    return cone;
}

}  // namespace

void BodyJoint::onEnable() {
    worldOf(*this).dynamics.add(*this);
}

void BodyJoint::onDisable() {
    worldOf(*this).dynamics.remove(*this);
}

void Dynamics::add(BodyJoint& joint) {
    links_.push_back({&joint});
}

void Dynamics::remove(BodyJoint& joint) {
    const auto link = std::ranges::find(links_, &joint, &Link::joint);
    // The constraint must leave the world before erasing the link destroys it.
    disconnect(*link);
    links_.erase(link);
}

void Dynamics::connect(Link& link) {
    BodyJoint& joint = *link.joint;
    const PhysicsBody* body = joint.self().tryGet<PhysicsBody>();
    BodyProxy* own = body ? body->proxy_.get() : nullptr;
    BodyProxy* other = joint.connected_ ? joint.connected_->proxy_.get() : nullptr;
    // Without a running body at each end that was asked for, the link stays unconnected. A
    // connected body that was set but has gone does not count as the world.
    if (!own || (joint.connected_.wasSet() && !other)) return;

    const Pose frame{joint.frame_.position * joint.self().scale(), joint.frame_.rotation};
    // Computed once and then kept by the joint, so connecting again after a disconnect does not
    // shift angle zero.
    if (!joint.connectedFrame_) {
        joint.connectedFrame_ = inverse(other ? other->body.self().pose() : Pose{}) * joint.self().pose() * frame;
    }
    link.own = own;
    link.other = other;
    // Two bodies that are both immovable need no constraint, but the link still records them.
    if (!own->isLoose() && !(other && other->isLoose())) return;

    btRigidBody& base = other ? other->rigid : ground_;
    // Bullet places a body's frames from its centre of mass, not from the object's origin. With
    // the centre at (0, 1, 0), an anchor at the origin becomes (0, -1, 0).
    const Pose onBase = Pose{other ? -other->centreOfMass : Vec3(0)} * *joint.connectedFrame_;
    const Pose onLimb = Pose{-own->centreOfMass} * frame;
    const auto [minTurn, maxTurn, swing] = joint.freedom_;
    // A swing of 0 selects the hinge, which is what HingeJoint passes.
    link.constraint = swing > 0 ? makeCone(base, onBase, own->rigid, onLimb, swing, maxTurn)
                                : makeHinge(base, onBase, own->rigid, onLimb, minTurn, maxTurn);
    // `true` turns off collisions between the two linked bodies.
    world_->addConstraint(link.constraint.get(), true);
    base.activate();
    own->rigid.activate();
}

void Dynamics::disconnect(Link& link) {
    if (link.constraint) {
        // Both are woken so that a body that slept while held by the joint starts to move.
        link.constraint->getRigidBodyA().activate();
        link.constraint->getRigidBodyB().activate();
        world_->removeConstraint(link.constraint.get());
    }
    link = {link.joint};
}

}  // namespace platform
