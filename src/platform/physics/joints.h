#pragma once

#include <optional>

#include "platform/physics/physics_body.h"

namespace platform {

/// Ties the body on its object to another body, or to the world, until it is disabled or removed or that body goes.
/// The pose in which the two stand at the joint's first physics step is its angle zero. They do not collide.
class BodyJoint : public Component {
protected:
    /// How far it may turn about its axis, and how far the axis may lean; degrees.
    struct Freedom {
        float minTurn, maxTurn, swing;
    };

    BodyJoint(Ref<PhysicsBody> connected, Vec3 anchor, Vec3 axis, Freedom freedom)
        : connected_(connected), frame_{anchor, lookRotation(axis)}, freedom_(freedom) {}

private:
    friend class Dynamics;

    void onEnable() override;
    void onDisable() override;

    Ref<PhysicsBody> connected_;
    Pose frame_;                          ///< on its own object, with z along the axis
    std::optional<Pose> connectedFrame_;  ///< the same frame on the other object, or in the world
    Freedom freedom_;
};

struct HingeSettings {
    Ref<PhysicsBody> connected = nullptr;  ///< none is the world
    Vec3 anchor{0};                        ///< like the axis, in the coordinates of the joint's object
    Vec3 axis = axis::right;
    float minAngle = -180, maxAngle = 180;  ///< of the joint's object, counted as aroundAxis() does
};

/// A knee, a lid, a hanging sign.
class HingeJoint final : public BodyJoint {
public:
    explicit HingeJoint(const HingeSettings& hinge)
        : BodyJoint(hinge.connected, hinge.anchor, hinge.axis, {hinge.minAngle, hinge.maxAngle, 0}) {}
};

struct ConeTwistSettings {
    Ref<PhysicsBody> connected = nullptr;  ///< none is the world
    Vec3 anchor{0};                        ///< like the axis, in the coordinates of the joint's object
    Vec3 axis = axis::up;                  ///< along the limb
    float swing = 45, twist = 20;          ///< degrees to either side
};

/// A shoulder, a hip, a neck.
class ConeTwistJoint final : public BodyJoint {
public:
    explicit ConeTwistJoint(const ConeTwistSettings& cone)
        : BodyJoint(cone.connected, cone.anchor, cone.axis, {-cone.twist, cone.twist, cone.swing}) {}
};

}  // namespace platform
