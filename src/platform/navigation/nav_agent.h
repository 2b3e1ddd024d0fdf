#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

class NavMesh;

/// Walks its object, whose origin is at its feet, over the navigation mesh in the physics steps. It goes on from any
/// position or rotation that a script writes. Disabling it, or switching its object off, drops its destination.
class NavAgent : public Component {
public:
    float speed = 3.5f;        ///< units a second; at 0 it stands at once
    float acceleration = 20;   ///< units a second²
    float angularSpeed = 360;  ///< degrees a second, as it walks
    /// Facing across its way or further from it, as on a sharp corner, it goes no faster than this, and gathers its
    /// whole speed again as it comes to face ahead: so it takes a corner at a walk and does not run on sideways.
    float cornerSpeed = std::numeric_limits<float>::infinity();
    float stoppingDistance = 0;  ///< it has arrived this far from its destination, measured along the path
    bool updateRotation = true;  ///< it turns its object the way it walks
    bool isStopped = false;      ///< it stands, and keeps its destination

    /// Cheap enough for every step. An unreachable point stands for the nearest reachable one; one that is not finite
    /// is ignored.
    void setDestination(Vec3 point);
    void clearDestination();
    const std::optional<Vec3>& destination() const { return destination_; }
    /// Exactly zero when it has arrived, is stopped or has no speed.
    Vec3 velocity() const { return velocity_; }

private:
    friend class Navigation;

    void onEnable() override;
    void onDisable() override;

    void step(NavMesh& mesh);
    bool findFooting(NavMesh& mesh);
    void plan(NavMesh& mesh);
    Vec3 wantedVelocity(NavMesh& mesh);
    void walk(NavMesh& mesh, Vec3 stride);
    void turn(Vec3 heading);

    std::optional<Vec3> destination_, plannedFor_;
    Vec3 velocity_{0};
    Vec3 onMesh_{0};        ///< its place on the polygons, whose height is rough
    Vec3 lastPosition_{0};  ///< where it left its object, to notice a script's move
    Vec3 pathEnd_{0};
    std::vector<std::uint32_t> corridor_;  ///< the polygons to cross, the one underfoot first; none while off the mesh
    std::uint32_t meshVersion_ = 0;
    int stepsSincePlan_ = 0;
};

}  // namespace platform
