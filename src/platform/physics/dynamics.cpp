#include "platform/physics/dynamics.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "platform/core/clock.h"
#include "platform/physics/collider_index.h"

namespace platform {
namespace {

constexpr float stepLength = Clock::physicsStep;
constexpr float worldReach = 512;
constexpr unsigned short mostObjects = 16384;

/// Bullet multiplies the frictions of the two surfaces.
constexpr float friction = 0.8f;
constexpr float rollingFriction = 0.01f;
constexpr float restingSpeed = 0.15f, restingSpin = 0.6f;
constexpr float fastestSpin = 15;
/// Things this near count as touching.
constexpr float touching = 0.03f;
/// An obstacle that goes further in one step was put there, and shoves nothing on the way.
constexpr float longestShove = 0.5f;

bool shapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* first = static_cast<const ColliderProxy*>(a->getUserPointer());
    const auto* second = static_cast<const ColliderProxy*>(b->getUserPointer());
    return !first || !second || first->meets(*second);
}

btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

/// Obstacles are given their velocities by moveObstacles().
class World final : public btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void saveKinematicState(btScalar) override {}
};

Pose poseOnBody(const ColliderProxy& collider) {
    return inverse(collider.body->body.self().pose()) * collider.placed.pose;
}

bool differ(const Pose& a, const Pose& b) {
    return glm::distance(a.position, b.position) > 2e-3f || std::abs(glm::dot(a.rotation, b.rotation)) < 0.99999f;
}

int depthOf(const SceneObject& object) {
    return object.parent() ? depthOf(*object.parent()) + 1 : 0;
}

Vec3 centreOfMassOf(const BodyProxy& body) {
    Vec4 sum(0);
    for (const ColliderProxy* part : body.colliders) {
        const Vec3 size = part->geometry.size;
        if (part->bearsWeight()) sum += Vec4(part->poseOnBody.position, 1) * size.x * size.y * size.z;
    }
    return sum.w > 0 ? Vec3(sum) / sum.w : Vec3(0);
}

/// That of the box around the shape, but no needle's: with next to none about one axis it would never lie still.
btVector3 inertiaOf(const btCompoundShape& shape, float mass) {
    btVector3 inertia(mass, mass, mass);
    if (shape.getNumChildShapes() > 0) shape.calculateLocalInertia(mass, inertia);
    return toBullet(glm::max(fromBullet(inertia), std::max(0.08f * inertia[inertia.maxAxis()], 0.003f * mass)));
}

/// Into how many slices the step must be cut for no corner of the body to dig into a shelf within one.
int slicesFor(const BodyProxy& body) {
    constexpr float longestDig = 0.04f, mostSlices = 5;
    const float speed = body.rigid.getLinearVelocity().length() + body.rigid.getAngularVelocity().length() * body.reach;
    return int(std::ceil(std::min(mostSlices, speed * stepLength / longestDig)));
}

}  // namespace

Dynamics::Dynamics(ColliderIndex& index)
    : index_(index),
      configuration_(smallPools()),
      dispatcher_(&configuration_),
      // Sweep and prune, since the order of the pairs in Bullet's tree depends on addresses.
      broadPhase_(toBullet(Vec3(-worldReach)), toBullet(Vec3(worldReach)), mostObjects, nullptr, true),
      world_(std::make_unique<World>(&dispatcher_, &broadPhase_, &solver_, &configuration_)) {
    // Bullet has no other way to filter the parts of a compound. The function is the same for every application.
    [[maybe_unused]] static const bool filtered =
        (gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = shapesMeet);
    configuration_.setConvexConvexMultipointIterations();
    dispatcher_.setDispatcherFlags(0);  // Small things keep their contacts as far as large ones do.
    world_->setForceUpdateAllAabbs(false);
    btContactSolverInfo& solving = world_->getSolverInfo();
    solving.m_numIterations = 20;
    solving.m_linearSlop = 0.001f;  // Resting a hair inside the floor, a body does not lose touch with it.
    solving.m_splitImpulsePenetrationThreshold =
        -0.005f;  // What is dropped into a wall slips out, and is not shot out.
}

Dynamics::~Dynamics() = default;

void Dynamics::add(BodyProxy& body) {
    bodies_.push_back(&body);
}

void Dynamics::remove(BodyProxy& body) {
    for (ColliderProxy* collider : body.colliders) {
        withdraw(*collider);
        collider->body = nullptr;
    }
    takeOut(body);
    std::erase(bodies_, &body);
}

void Dynamics::takeOut(BodyProxy& body) {
    for (Link& link : links_) {
        if (link.own == &body || link.other == &body) disconnect(link);
    }
    if (body.rigid.isInWorld()) world_->removeRigidBody(&body.rigid);
    body.outdated = true;
}

void Dynamics::withdraw(ColliderProxy& collider) {
    if (collider.obstacle || (collider.body && collider.body->rigid.isInWorld())) disturbed_.push_back(collider.bounds);
    if (collider.body && (collider.isLoose() || collider.body->rigid.isInWorld())) takeOut(*collider.body);
    if (!collider.obstacle) return;
    std::erase(movingObstacles_, &collider);
    world_->removeCollisionObject(collider.obstacle.get());
    collider.obstacle.reset();
}

void Dynamics::noteMove(ColliderProxy& collider, const Bounds& before) {
    if (!collider.bearsWeight()) return;
    if (collider.isLoose()) {
        if (differ(poseOnBody(collider), collider.poseOnBody)) collider.body->outdated = true;
        if (!collider.body->moved) return;
    }
    if (collider.obstacle && std::ranges::find(movingObstacles_, &collider) == movingObstacles_.end()) {
        movingObstacles_.push_back(&collider);
    }
    if ((collider.obstacle || collider.isLoose()) && !before.empty()) disturbed_.push_back(before);
    if (!collider.collider.self().isStatic()) disturbed_.push_back(collider.bounds);
}

void Dynamics::step() {
    for (BodyProxy* body : bodies_) {
        if (body->outdated) rebuild(*body);
    }
    moveObstacles();
    for (BodyProxy* body : bodies_) takeScriptsChanges(*body);
    for (Link& link : links_) {
        if (!link.own) connect(link);
    }
    wakeDisturbed();
    if (std::ranges::none_of(bodies_, &BodyProxy::isAwake)) return;

    if (!std::ranges::is_sorted(bodies_, {}, &BodyProxy::depth))
        std::ranges::stable_sort(bodies_, {}, &BodyProxy::depth);
    int slices = 1;
    for (const BodyProxy* body : bodies_) {
        if (body->isAwake()) slices = std::max(slices, slicesFor(*body));
    }
    for (int i = 0; i < slices; ++i) simulate(stepLength / float(slices));
}

void Dynamics::simulate(float seconds) {
    for (BodyProxy* body : bodies_) {
        if (body->isAwake()) gatherObstacles(*body);
    }
    world_->stepSimulation(seconds, 0);
    for (BodyProxy* body : bodies_) {
        if (body->isAwake()) stopAtFirstWall(*body);
        if (body->rigid.isInWorld()) writeBack(*body);
    }
    index_.catchUp();
}

void Dynamics::rebuild(BodyProxy& proxy) {
    for (ColliderProxy* collider : proxy.colliders) {
        withdraw(*collider);
        collider->poseOnBody = poseOnBody(*collider);
    }
    takeOut(proxy);
    proxy.outdated = false;
    proxy.moved = proxy.pushed = true;

    const PhysicsBody& body = proxy.body;
    btRigidBody& rigid = proxy.rigid;
    proxy.compound = std::make_unique<btCompoundShape>(false);
    rigid.setCollisionShape(proxy.compound.get());
    if (!proxy.isLoose()) return rigid.setMassProps(0, {0, 0, 0});

    proxy.centreOfMass = centreOfMassOf(proxy);
    for (const ColliderProxy* part : proxy.colliders) {
        if (!part->bearsWeight()) continue;
        btCollisionShape* shape = part->geometry.shape.get();
        proxy.compound->addChildShape(toBullet(Pose{-proxy.centreOfMass} * part->poseOnBody), shape);
    }
    proxy.reach = proxy.compound->getNumChildShapes() > 0 ? proxy.compound->getAngularMotionDisc() : 0;
    rigid.setMassProps(body.mass_, inertiaOf(*proxy.compound, body.mass_));
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(toBullet(body.usesGravity_ ? Physics::gravity() : Vec3(0)));
    rigid.setDamping(1 - std::exp(-body.drag_), 1 - std::exp(-body.angularDrag_));
    rigid.setFriction(friction);
    rigid.setRollingFriction(rollingFriction);
    rigid.setSpinningFriction(rollingFriction);
    rigid.setSleepingThresholds(restingSpeed, restingSpin);
    rigid.setCenterOfMassTransform(toBullet(body.self().pose() * Pose{proxy.centreOfMass}));
    world_->addRigidBody(&rigid);
}

void Dynamics::takeScriptsChanges(BodyProxy& proxy) {
    if (!proxy.moved && !proxy.pushed) return;
    btRigidBody& rigid = proxy.rigid;
    if (proxy.moved) {
        proxy.beforeStep = proxy.body.self().pose() * Pose{proxy.centreOfMass};
        proxy.depth = depthOf(proxy.body.self());
        rigid.setCenterOfMassTransform(toBullet(proxy.beforeStep));
        for (const Link& link : links_) {
            if (link.other == &proxy) link.own->rigid.activate();
        }
    }
    rigid.setLinearVelocity(toBullet(proxy.body.velocity_));
    rigid.setAngularVelocity(toBullet(proxy.body.angularVelocity_));
    const Vec3 centre = fromBullet(rigid.getCenterOfMassPosition());
    rigid.applyTorqueImpulse(toBullet(proxy.offCentreMoment - glm::cross(centre, proxy.offCentreImpulse)));
    rigid.activate();
    proxy.offCentreImpulse = proxy.offCentreMoment = Vec3(0);
    proxy.moved = proxy.pushed = false;
}

void Dynamics::moveObstacles() {
    std::erase_if(movingObstacles_, [&](const ColliderProxy* collider) {
        btRigidBody& obstacle = *collider->obstacle;
        const btTransform from = obstacle.getWorldTransform(), to = toBullet(collider->placed.pose);
        // A drawer drags along what lies in it, unless that is its child and has been moved with it already.
        bool drags = !(from == to) && from.getOrigin().distance(to.getOrigin()) < longestShove;
        index_.forEachIn(collider->bounds.grown(touching),
                         [&](const ColliderProxy& near) { drags = drags && !(near.isLoose() && near.body->moved); });
        btVector3 velocity(0, 0, 0), spin(0, 0, 0);
        if (drags) btTransformUtil::calculateVelocity(from, to, stepLength, velocity, spin);
        obstacle.setLinearVelocity(velocity);
        obstacle.setAngularVelocity(spin);
        obstacle.setWorldTransform(to);
        world_->updateSingleAabb(&obstacle);
        return !drags;
    });
}

void Dynamics::wakeDisturbed() {
    for (const Bounds& region : disturbed_) {
        index_.forEachIn(region.grown(touching), [](const ColliderProxy& near) {
            if (near.isLoose() && near.bearsWeight()) near.body->rigid.activate();
        });
    }
    disturbed_.clear();
}

void Dynamics::gatherObstacles(const BodyProxy& body) {
    for (const ColliderProxy* part : body.colliders) {
        if (!part->bearsWeight()) continue;
        index_.forEachIn(part->bounds.grown(2 * touching), [&](ColliderProxy& near) {
            if (near.obstacle || near.isLoose() || !near.isSolid() || !part->meets(near)) return;
            near.obstacle = std::make_unique<btRigidBody>(0, nullptr, near.geometry.shape.get());
            btRigidBody& obstacle = *near.obstacle;
            obstacle.setWorldTransform(toBullet(near.placed.pose));
            obstacle.setFriction(friction);
            if (!near.collider.self().isStatic()) obstacle.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            obstacle.forceActivationState(ISLAND_SLEEPING);
            world_->addCollisionObject(&obstacle, btBroadphaseProxy::StaticFilter, ~btBroadphaseProxy::StaticFilter);
        });
    }
}

/// Bullet finds contacts only where a body is, so one that is fast for its size is held back to where it first touches
/// something. It keeps its velocity, for the contact to deal with in the next step.
void Dynamics::stopAtFirstWall(BodyProxy& body) {
    Pose after = fromBullet(body.rigid.getCenterOfMassTransform());
    const Vec3 motion = after.position - body.beforeStep.position;
    const float distance = glm::length(motion);

    float free = 1;
    for (const ColliderProxy* part : body.colliders) {
        const float thickness = part->geometry.thickness();
        if (!part->bearsWeight() || !part->placed.shape->isConvex() || distance < std::max(thickness / 4, touching))
            continue;
        // The whole shape may slide and topple on what it touches already; its core still must not go through.
        const btCapsuleShape coreShape(thickness / 4, 0);
        const PlacedShape core{&coreShape, part->placed.pose};
        index_.forEachIn(swept(part->bounds, motion), [&](const ColliderProxy& near) {
            if (!near.isSolid() || !part->meets(near) || (near.isLoose() && near.body->isAwake())) return;
            auto hit = sweep(part->placed, motion, near.placed, 0);
            if (hit && hit->fraction * distance < 1e-3f) hit = sweep(core, motion, near.placed, 0);
            if (!hit) return;
            constexpr float bite = 0.004f;
            free = std::min(free, hit->fraction + bite / -glm::dot(motion, hit->normal));
        });
    }
    if (free < 1) {
        after = {body.beforeStep.position + motion * free, turnToward(body.beforeStep.rotation, after.rotation, free)};
        body.rigid.setCenterOfMassTransform(toBullet(after));
    }
    for (ColliderProxy* part : body.colliders) part->flight += motion * free;
}

void Dynamics::writeBack(BodyProxy& proxy) {
    PhysicsBody& body = proxy.body;
    const bool awake = proxy.isAwake();
    const Vec3 spin = fromBullet(proxy.rigid.getAngularVelocity());
    body.velocity_ = awake ? fromBullet(proxy.rigid.getLinearVelocity()) : Vec3(0);
    body.angularVelocity_ = awake ? spin * (fastestSpin / std::max(glm::length(spin), fastestSpin)) : Vec3(0);
    if (!awake && !proxy.moved) return;  // If it was moved just now, that was by a loose parent: put it back.
    proxy.rigid.setAngularVelocity(toBullet(body.angularVelocity_));
    proxy.beforeStep = fromBullet(proxy.rigid.getCenterOfMassTransform());
    body.self().setPose(proxy.beforeStep * Pose{-proxy.centreOfMass});
    proxy.moved = false;
}

}  // namespace platform
