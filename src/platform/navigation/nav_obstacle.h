#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

class NavMesh;

/// A box that follows its object, upright whatever the object's tilt. While it runs and carves, agents keep their
/// radius away from it, from the next physics step on. Otherwise it means nothing to them.
class NavObstacle : public Component {
public:
    explicit NavObstacle(Vec3 size, Vec3 centre = Vec3(0), bool carving = false)
        : size_(size), centre_(centre), carving_(carving) {}

    bool carving() const { return carving_; }
    void setCarving(bool carving) { carving_ = carving; }

private:
    friend class Navigation;

    struct Hole {
        std::uint32_t id;
        Pose pose;
    };

    void onEnable() override;
    void onDisable() override;
    void update(NavMesh& mesh);
    void fillHole(NavMesh& mesh);

    Vec3 size_, centre_;
    bool carving_;
    std::optional<Hole> hole_;
    std::uint32_t seenPoseVersion_ = 0;
};

}  // namespace platform
