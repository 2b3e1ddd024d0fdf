#pragma once

#include <span>
#include <vector>

#include "art/sculpt/clay.h"
#include "platform/animation/clip_data.h"
#include "platform/assets/mesh_data.h"

namespace art::sculpt {

/// A skeleton being posed. Its joints have no rotation at rest. Places and directions are in the figure's coordinates.
class Rig {
public:
    explicit Rig(std::span<const platform::Joint> skeleton);

    const Pose& local(int joint) const { return locals_[joint]; }
    Pose pose(int joint) const;

    void shift(int joint, Vec3 offset) { locals_[joint].position += offset; }
    /// Euler angles against its parent.
    void bend(int joint, Vec3 degrees) { locals_[joint].rotation = platform::fromEuler(degrees); }
    /// Sets its rotation in the figure, whatever its parents do.
    void orient(int joint, const Quat& rotation);
    /// The least turn that points the joint's own `axis` along `direction`, or a share of that turn.
    void aim(int joint, Vec3 axis, Vec3 direction, float share = 1);
    /// Bends the two joints above `end` so that it lies at `target`, or as near as it can. The middle joint points
    /// toward `pole`; it must be a little bent at rest, which tells its hinge.
    void reach(int end, Vec3 target, Vec3 pole);

private:
    std::span<const platform::Joint> skeleton_;
    std::vector<Pose> locals_;
};

/// A joint that trails behind what it hangs from: hair, a hem.
struct Dangler {
    int joint;
    Vec3 tip;         ///< in the joint's coordinates
    float droop;      ///< 0 keeps its posed direction, 1 hangs as it does at rest however its parent leans
    float frequency;  ///< of its swing, in hertz
};

struct Performance {
    float length = 1;
    bool loops = false;
    std::function<void(Rig&, float seconds)> pose;  ///< is handed the rest pose
    std::vector<Dangler> danglers;                  ///< parents first
};

/// Samples a performance into a clip with a track for every joint. The danglers of a loop end as they began.
platform::ClipData record(std::span<const platform::Joint> skeleton, const Performance& performance);

}  // namespace art::sculpt
