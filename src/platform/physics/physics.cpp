/*
 * Answers ray queries, edits the collision rules and runs the physics step on the world behind
 * Physics. Queries first let the collider index catch up, so they see poses written since the last
 * step. Rule changes are followed by a reconsideration of the colliders they affect. `step` moves
 * things and finds overlaps, and `reportTriggers` then tells the scripts.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_world.h"

namespace platform {

Physics::Physics(Application&) : world_(std::make_unique<PhysicsWorld>()) {}

Physics::~Physics() = default;

std::optional<RayHit> Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    direction = unitOrZero(direction);
    // `!(maxDistance > 0)` also turns away NaN, and the dot product is not finite if any
    // coordinate of the origin is not.
    if (direction == Vec3(0) || !(maxDistance > 0) || !std::isfinite(glm::dot(origin, direction))) return std::nullopt;
    world_->index.catchUp();
    return world_->index.raycast(origin, direction, std::min(maxDistance, longestRay), mask);
}

std::optional<RayHit> Physics::linecast(Vec3 from, Vec3 to, LayerMask mask) {
    // Equal end points give a zero direction and so no hit. A line longer than `longestRay` is cut
    // to that length.
    return raycast(from, to - from, glm::distance(from, to), mask);
}

void Physics::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    if (CollisionRules::ignores(a, b) == ignore) return;
    // Stored on both sides, so the answer does not depend on which collider is asked.
    CollisionRules::setIgnores(a, b, ignore);
    CollisionRules::setIgnores(b, a, ignore);
    world_->index.reconsider(a);
    world_->index.reconsider(b);
}

bool Physics::layersMeet(int a, int b) const {
    return world_->rules.metBy(a) & layerBit(b);
}

void Physics::setLayersMeet(int a, int b, bool meet) {
    // An unchanged entry returns early and spares the walk over all colliders.
    if (layersMeet(a, b) == meet) return;
    world_->rules.setLayersMeet(a, b, meet);
    for (const ColliderProxy* proxy : world_->index.all()) {
        const int layer = proxy->collider.self().layer();
        if (layer == a || layer == b) world_->index.reconsider(proxy->collider);
    }
}

void Physics::setLayerMeets(int layer, LayerMask others) {
    // Layers missing from `others` are switched off: a mask of binary 101 leaves `layer` meeting
    // only layers 0 and 2.
    for (int other = 0; other < CollisionRules::layerCount; ++other)
        setLayersMeet(layer, other, others & layerBit(other));
}

std::vector<WorldTriangle> Physics::staticTriangles() {
    world_->index.catchUp();
    std::vector<WorldTriangle> triangles;
    for (const ColliderProxy* proxy : world_->index.all()) {
        if (proxy->collider.self().isStatic() && proxy->bearsWeight()) proxy->placed.appendTriangles(triangles);
    }
    return triangles;
}

void Physics::step() {
    world_->index.catchUp();
    world_->dynamics.step();
    // Triggers read the index's list of changed colliders, so it may be cleared only after them.
    world_->triggers.update(world_->index);
    world_->index.clearChanged();
}

void Physics::reportTriggers() {
    world_->triggers.report();
}

}  // namespace platform
