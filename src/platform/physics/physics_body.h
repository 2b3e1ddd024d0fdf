#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

struct BodyProxy;

enum class ForceMode {
    continuous,      ///< a force that acts for one physics step
    impulse,         ///< mass times the change of velocity
    velocityChange,  ///< the change of velocity, whatever the mass
};

/// Makes its object fall, tumble and come to rest. Its shape is the solid colliders on the object and on those
/// descendants that have no body of their own. Writing its pose, or moving its parent, teleports it. Every body that is
/// fast for its size is swept, so that it skips neither a wall nor a trigger.
class PhysicsBody final : public Component {
public:
    explicit PhysicsBody(float mass = 1);
    ~PhysicsBody() override;

    PhysicsBody& setMass(float mass);
    /// A kinematic body stays where it is put, has no velocity and takes no forces.
    bool isKinematic() const { return kinematic_; }
    PhysicsBody& setKinematic(bool kinematic);
    PhysicsBody& setUseGravity(bool use);
    /// The rates, per second, at which its speed and its spin die away.
    PhysicsBody& setDrag(float drag);
    PhysicsBody& setAngularDrag(float drag);

    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 velocity);
    /// Radians a second, about the axes of the world.
    void setAngularVelocity(Vec3 radians);

    /// Forces and points are in the world's coordinates. Each call acts once.
    void addForce(Vec3 force, ForceMode mode = ForceMode::continuous);
    void addForceAt(Vec3 force, Vec3 point, ForceMode mode = ForceMode::continuous);

    /// At rest and costing nothing, until it is pushed or something beside it moves or goes.
    bool isSleeping() const;

private:
    friend class ColliderIndex;
    friend class Dynamics;
    friend struct BodyProxy;

    void onEnable() override;
    void onDisable() override;
    void onMoved() override;
    template <class T>
    PhysicsBody& change(T& setting, T value);
    void reassignColliders();
    Vec3 impulseOf(Vec3 force, ForceMode mode) const;

    float mass_, drag_ = 0, angularDrag_ = 0.05f;
    bool kinematic_ = false, usesGravity_ = true;
    Vec3 velocity_{0}, angularVelocity_{0};
    std::unique_ptr<BodyProxy> proxy_;
};

}  // namespace platform
