#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class Application;
class NavAgent;
class NavMesh;
class NavObstacle;
class NavSurface;

struct NavPath {
    std::vector<Vec3> corners;  ///< from the start to the end; none when the start is off the mesh
    bool complete = false;      ///< otherwise it ends at the nearest point that can be reached

    float length() const;
};

/// Questions to the scene's navigation mesh, and the step that moves the agents over it.
class Navigation {
public:
    explicit Navigation(Application& app);
    ~Navigation();

    /// The nearest point of the mesh, if there is one within `reach`.
    std::optional<Vec3> sample(Vec3 point, float reach);
    NavPath findPath(Vec3 from, Vec3 to);

    /// Carves what has changed, then moves the agents.
    void step();

private:
    friend class NavAgent;
    friend class NavObstacle;
    friend class NavSurface;

    /// Null in a scene without a surface.
    NavMesh* mesh();
    void setSurface(const NavSurface* surface);

    Application& app_;
    const NavSurface* surface_ = nullptr;
    std::unique_ptr<NavMesh> mesh_;
    std::vector<NavAgent*> agents_;
    std::vector<NavObstacle*> obstacles_;
};

}  // namespace platform
