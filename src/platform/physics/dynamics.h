#pragma once

#include "platform/physics/joints.h"
#include "platform/physics/proxies.h"

namespace platform {

class ColliderIndex;

/// Moves the loose bodies. Bullet's world holds them and only those other colliders that one of them has come near,
/// and it is not stepped at all while they sleep.
class Dynamics {
public:
    explicit Dynamics(ColliderIndex& index);
    ~Dynamics();

    void add(BodyProxy& body);
    void remove(BodyProxy& body);
    void add(BodyJoint& joint);
    void remove(BodyJoint& joint);

    /// Lets go of the collider's shape, which is about to change or go, and wakes what lay on it.
    void withdraw(ColliderProxy& collider);
    void noteMove(ColliderProxy& collider, const Bounds& before);

    /// The index must be up to date, and is so again afterwards.
    void step();

private:
    struct Link {
        BodyJoint* joint;
        BodyProxy *own = nullptr, *other = nullptr;
        std::unique_ptr<btTypedConstraint> constraint;
    };

    void takeOut(BodyProxy& body);
    void rebuild(BodyProxy& body);
    void takeScriptsChanges(BodyProxy& body);
    void moveObstacles();
    void wakeDisturbed();
    void simulate(float seconds);
    void gatherObstacles(const BodyProxy& body);
    void stopAtFirstWall(BodyProxy& body);
    void writeBack(BodyProxy& body);

    void connect(Link& link);
    void disconnect(Link& link);

    ColliderIndex& index_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btAxisSweep3 broadPhase_;
    btSequentialImpulseConstraintSolver solver_;
    btRigidBody ground_{0, nullptr, nullptr};  ///< the other end of joints to the world
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<BodyProxy*> bodies_;  ///< parents before their children
    std::vector<Link> links_;
    std::vector<ColliderProxy*> movingObstacles_;
    std::vector<Bounds> disturbed_;
};

}  // namespace platform
