/*
 * Answers path questions and moves the agents over one mesh, which is made at the first use after
 * a surface is set. Whatever needs the mesh goes through mesh() first and copes with null.
 */
#include "platform/navigation/navigation.h"

#include "platform/application.h"
#include "platform/assets/assets.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_obstacle.h"

namespace platform {

float NavPath::length() const {
    float sum = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) sum += glm::distance(corners[i - 1], corners[i]);
    return sum;
}

Navigation::Navigation(Application& app) : app_(app) {}

// Defined here because NavMesh is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
Navigation::~Navigation() = default;

void Navigation::setSurface(const NavSurface* surface) {
    surface_ = surface;
    mesh_.reset();
    // Holes and corridors stem from the mesh just dropped, so they must not outlive it.
    for (NavObstacle* obstacle : obstacles_) obstacle->hole_.reset();
    for (NavAgent* agent : agents_) agent->corridor_.clear();
}

NavMesh* Navigation::mesh() {
    if (!mesh_ && surface_) {
        Assets& assets = app_.assets();
        mesh_ = std::make_unique<NavMesh>(assets.isBaked() ? *assets.load(surface_->baked()) : surface_->build());
    }
    return mesh_.get();
}

std::optional<Vec3> Navigation::sample(Vec3 point, float reach) {
    const auto spot = mesh() ? mesh_->nearest(point, Vec3(reach)) : std::nullopt;
    // The search reaches equally far along each axis, so a spot off by (0.8, 0, 0.8) can turn up
    // for a reach of 1. It is 1.13 away and is refused here.
    if (!spot || glm::distance(spot->point, point) > reach) return std::nullopt;
    return spot->point;
}

NavPath Navigation::findPath(Vec3 from, Vec3 to) {
    constexpr int mostCorners = 256;
    const auto start = mesh() ? mesh_->locate(from) : std::nullopt;
    if (!start) return {};
    const NavMesh::Route route = mesh_->route(*start, to);
    return {mesh_->corners(route.corridor, start->point, route.end, mostCorners), route.complete};
}

void Navigation::step() {
    if (!mesh()) return;
    for (NavObstacle* obstacle : obstacles_) obstacle->update(*mesh_);
    mesh_->commit();
    for (NavAgent* agent : agents_) agent->step(*mesh_);
}

}  // namespace platform
