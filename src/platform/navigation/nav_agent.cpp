/*
 * Moves an agent by one physics step at a time along a corridor of mesh polygons. A step makes
 * sure of the polygon underfoot, renews the route if needed, derives a velocity from the next
 * corners, slides along the mesh and then turns the object. The place on the mesh and the object's
 * position are kept apart: the first steers, the second follows it and takes its height from the
 * ground. Whatever makes the corridor doubtful resets plannedFor_, which forces a new route.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/application.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"

namespace platform {

namespace {

constexpr float stepTime = Clock::physicsStep;
constexpr float closeEnough = 0.02f;

/// Polygons cut the corners of a stair's foot and head, so the height to stand at is taken from the real ground.
std::optional<float> groundHeight(Physics& physics, Vec3 near) {
    constexpr float reach = 1.5f;
    const auto hit = physics.raycast(near + axis::up * reach, axis::down, 2 * reach);
    // A hit on anything that is not static counts as no ground, so the agent does not take its
    // height from a movable thing.
    if (!hit || !hit->collider->self().isStatic()) return std::nullopt;
    return hit->point.y;
}

}  // namespace

void NavAgent::onEnable() {
    self().interpolateForDrawing();
    app().navigation().agents_.push_back(this);
}

void NavAgent::onDisable() {
    std::erase(app().navigation().agents_, this);
    clearDestination();
    // An empty corridor makes findFooting look the place up again after the agent is enabled.
    corridor_.clear();
}

void NavAgent::setDestination(Vec3 point) {
    // One sum tests all three: a NaN or an infinity in any of them carries through, and opposite
    // infinities add up to NaN.
    if (std::isfinite(point.x + point.y + point.z)) destination_ = point;
}

void NavAgent::clearDestination() {
    destination_ = plannedFor_ = std::nullopt;
    velocity_ = Vec3(0);
}

void NavAgent::step(NavMesh& mesh) {
    // findFooting comes last, so an agent that has no reason to walk costs no mesh lookup. Once it
    // succeeds, the corridor is not empty, which plan and walk rely on.
    const bool mayWalk = destination_ && !isStopped && speed > 0 && findFooting(mesh);
    if (mayWalk) plan(mesh);
    const Vec3 wanted = mayWalk ? wantedVelocity(mesh) : Vec3(0);
    if (wanted == Vec3(0)) {
        velocity_ = wanted;
        return;
    }
    // It gathers speed at its acceleration but steers at once, so that it never overshoots a doorway.
    const Vec3 heading = glm::normalize(wanted);
    float pace = std::min(glm::length(wanted), glm::length(velocity_) + acceleration * stepTime);
    if (updateRotation && cornerSpeed < glm::length(wanted)) {
        // The share is 1 when facing ahead and 0 from a right angle on. With a wanted pace of 3.5
        // and a cornerSpeed of 1, facing 60 degrees off gives 0.5 and so at most 2.25.
        const float ahead =
            std::clamp(glm::dot(unitOrZero(level(self().rotation() * axis::forward)), heading), 0.0f, 1.0f);
        pace = std::min(pace, glm::mix(cornerSpeed, glm::length(wanted), ahead));
    }
    velocity_ = heading * pace;
    walk(mesh, velocity_ * stepTime);
    if (updateRotation) turn(heading);
}

bool NavAgent::findFooting(NavMesh& mesh) {
    const Vec3 position = self().position();
    // The exact comparison works because walk stores the position as the object reports it, so any
    // difference is somebody else's move.
    if (!corridor_.empty() && meshVersion_ == mesh.version() && position == lastPosition_) return true;
    const auto spot = mesh.locate(position);
    if (!spot) return false;
    corridor_ = {spot->polygon};
    onMesh_ = spot->point;
    lastPosition_ = position;
    meshVersion_ = mesh.version();
    plannedFor_.reset();
    return true;
}

void NavAgent::plan(NavMesh& mesh) {
    constexpr int stepsBetweenPlans = 5;
    constexpr float urgentShift = 2;
    ++stepsSincePlan_;
    if (plannedFor_) {
        const float shift = glm::distance(*plannedFor_, *destination_);
        // The shift is measured from the last planned point, so slow drift adds up. A target that
        // moves 0.1 a step is planned for again on the fifth step, one that jumps 2 or more at
        // once.
        if (shift < closeEnough || (shift < urgentShift && stepsSincePlan_ < stepsBetweenPlans)) return;
    }
    NavMesh::Route route = mesh.route({corridor_.front(), onMesh_}, *destination_);
    corridor_ = std::move(route.corridor);
    pathEnd_ = route.end;
    plannedFor_ = destination_;
    stepsSincePlan_ = 0;
}

Vec3 NavAgent::wantedVelocity(NavMesh& mesh) {
    constexpr int cornersAhead = 6;
    const std::vector<Vec3> corners = mesh.corners(corridor_, onMesh_, pathEnd_, cornersAhead);
    float remaining = 0;
    std::optional<Vec3> heading;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        remaining += glm::length(level(corners[i] - corners[i - 1]));
        const Vec3 toCorner = level(corners[i] - onMesh_);
        // Skips corners that are practically underfoot, whose direction would be mostly rounding
        // error.
        if (!heading && glm::length(toCorner) > closeEnough / 2) heading = glm::normalize(toCorner);
    }
    if (!heading) return Vec3(0);
    // A full list may stop short of the end, so the remaining length is unknown and braking would
    // come too early.
    if (corners.size() == cornersAhead) return *heading * speed;
    remaining -= stoppingDistance;
    if (remaining < closeEnough) return Vec3(0);
    // The pace from which it can just stop in the remaining length: at acceleration 20 and 0.1 to
    // go, 2 units a second. The last bound below keeps a single step from overshooting.
    const float brakingPace = std::sqrt(2 * acceleration * remaining);
    return *heading * std::min({speed, brakingPace, remaining / stepTime});
}

void NavAgent::walk(NavMesh& mesh, Vec3 stride) {
    const NavMesh::Spot spot = mesh.slide({corridor_.front(), onMesh_}, onMesh_ + stride);
    onMesh_ = spot.point;
    // Drops the polygons left behind: from A, B, C, a stride that ends on B leaves B, C. Ending
    // outside the corridor starts a new one and has the next step plan again.
    if (const auto along = std::ranges::find(corridor_, spot.polygon); along != corridor_.end()) {
        corridor_.erase(corridor_.begin(), along);
    } else {
        corridor_ = {spot.polygon};
        plannedFor_.reset();
    }

    // Pushed off the mesh by a hole that opened underfoot, it hurries back instead of jumping.
    constexpr float hurry = 6;
    const Vec3 gap = level(onMesh_ - lastPosition_);
    Vec3 position = lastPosition_ + unitOrZero(gap) * std::min(glm::length(gap), (speed + hurry) * stepTime);
    const auto ground = groundHeight(app().physics(), onMesh_);
    position.y = ground ? *ground : glm::mix(lastPosition_.y, onMesh_.y, 0.1f);
    self().setPosition(position);
    lastPosition_ = self().position();
}

void NavAgent::turn(Vec3 heading) {
    const Quat facing = self().rotation(), wanted = lookRotation(heading);
    // A quaternion and its negative are the same rotation, hence the absolute value; rounding
    // above 1 would make acos return NaN.
    const float degrees = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(facing, wanted)), 1.0f)));
    // The last argument is the share of the remaining angle that one step may cover. The threshold
    // also keeps the division away from zero.
    if (degrees > 0.1f) self().setRotation(turnToward(facing, wanted, angularSpeed * stepTime / degrees));
}

}  // namespace platform
