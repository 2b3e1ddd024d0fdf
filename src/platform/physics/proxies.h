#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/collision_rules.h"
#include "platform/physics/geometry.h"
#include "platform/physics/physics_body.h"

namespace platform {

/// What the physics keeps of a running collider.
struct ColliderProxy {
    Collider& collider;
    const CollisionRules& rules;
    std::uint64_t id;  ///< counts up as colliders start: the order in which everything is visited

    Geometry geometry;
    Vec3 scale{0};
    PlacedShape placed;
    Bounds bounds;
    btDbvtNode* leaf = nullptr;
    BodyProxy* body = nullptr;
    std::uint64_t lineage = 0;  ///< a digest of its ancestors, from when `body` was looked up

    bool outdated = false;  ///< waiting for the index to catch up with its object
    bool reshaped = true;   ///< its geometry must be made anew
    bool changed = false;   ///< its overlaps must be tested again
    Vec3 flight{0};         ///< how far its body carried it in this step

    Pose poseOnBody;                        ///< as a part of a loose body
    std::unique_ptr<btRigidBody> obstacle;  ///< otherwise its stand-in, once a loose body has come near

    bool isSolid() const { return !collider.isTrigger(); }
    bool bearsWeight() const { return isSolid() && rules.metBy(collider.self().layer()) != 0; }
    /// It belongs to a body that is not kinematic.
    bool isLoose() const;
    bool meets(const ColliderProxy& other) const {
        return (!body || body != other.body) && &collider.self() != &other.collider.self() &&
               rules.meet(collider, other.collider);
    }
};

/// What the physics keeps of a running body.
struct BodyProxy {
    explicit BodyProxy(PhysicsBody& owner) : body(owner) {}

    PhysicsBody& body;
    std::vector<ColliderProxy*> colliders;
    std::unique_ptr<btCompoundShape> compound;
    btRigidBody rigid{0, nullptr, nullptr};
    Vec3 centreOfMass{0};  ///< from the object's origin, along its axes
    float reach = 0;       ///< from there to its farthest corner
    int depth = 0;         ///< in the scene's tree

    bool outdated = true;      ///< its shape or its settings have changed
    bool moved = true;         ///< its object's pose was written
    bool pushed = true;        ///< its velocity was written
    Vec3 offCentreImpulse{0};  ///< the sum of the impulses given at points since the last step,
    Vec3 offCentreMoment{0};   ///< and of their moments about the world's origin
    Pose beforeStep;

    bool isLoose() const { return !body.kinematic_; }
    bool isAwake() const { return rigid.isInWorld() && rigid.isActive(); }
};

inline bool ColliderProxy::isLoose() const {
    return body && body->isLoose();
}

}  // namespace platform
