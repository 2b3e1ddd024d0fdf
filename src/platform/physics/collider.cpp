/*
 * Ties colliders to the physics world's index and makes their shapes. Enabling adds a proxy; a
 * move or a change of measures merely marks it outdated, and the index calls makeGeometry() when
 * it catches up.
 */
#include "platform/physics/collider.h"

#include <fmt/format.h>

#include "platform/assets/mesh_data.h"
#include "platform/physics/physics_world.h"

namespace platform {
namespace {

float largestOf(Vec3 scale) {
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

// As triangles, a vertex is repeated for every index that uses it: a quad with 4 vertices and 6
// indices gives 6 points, but 4 for a hull.
std::vector<Vec3> pointsOf(const MeshData& mesh, bool asTriangles) {
    std::vector<Vec3> points;
    if (!asTriangles) {
        for (const Vertex& vertex : mesh.vertices) points.push_back(vertex.position);
        return points;
    }
    for (const MeshPart& part : mesh.parts) {
        for (const std::uint32_t index : part.indices) points.push_back(mesh.vertices[index].position);
    }
    return points;
}

}  // namespace

Collider::Collider() = default;

Collider::~Collider() = default;

const std::string& Collider::tag() const {
    return self().tag();
}

Collider& Collider::setTrigger(bool trigger) {
    if (std::exchange(trigger_, trigger) != trigger) reshape();
    return *this;
}

Bounds Collider::bounds() const {
    if (proxy_ && !proxy_->outdated) return proxy_->bounds;
    // Without a current proxy the shape is made afresh for this one answer, which is costly for a
    // large mesh.
    const Geometry geometry = makeGeometry(self().scale());
    return PlacedShape{geometry.shape.get(), geometry.placedOn(self().pose())}.bounds();
}

PhysicsBody* Collider::attachedBody() const {
    for (const SceneObject* object = &self(); object; object = object->parent()) {
        if (auto* body = object->tryGet<PhysicsBody>()) return body;
    }
    return nullptr;
}

void Collider::onEnable() {
    proxy_ = worldOf(*this).index.add(*this);
}

void Collider::onDisable() {
    // Both calls need the proxy, so it is destroyed last.
    worldOf(*this).triggers.forget(*proxy_);
    worldOf(*this).index.remove(*proxy_);
    proxy_.reset();
}

void Collider::onMoved() {
    if (proxy_ && !proxy_->outdated) worldOf(*this).index.markOutdated(*proxy_);
}

void Collider::reshape() {
    // The flag makes the index rebuild the shape even though the scale is the same. Without a
    // proxy there is nothing to mark: enabling builds from the current measures.
    if (proxy_) proxy_->reshaped = true;
    onMoved();
}

Geometry BoxCollider::makeGeometry(Vec3 scale) const {
    return Geometry::box(size_ * scale, centre_ * scale);
}

Geometry SphereCollider::makeGeometry(Vec3 scale) const {
    return Geometry::capsule(radius_ * largestOf(scale), 0, {centre_ * scale});
}

Geometry CapsuleCollider::makeGeometry(Vec3 scale) const {
    const Quat turn = lookRotation(along_) * aroundAxis(axis::right, 90);
    // The radius follows the more stretched of the two directions across the capsule. Lying along
    // z under a scale of (2, 3, 1), it gets 3 times the radius and keeps its height.
    const float widening = std::max(glm::length(turn * axis::right * scale), glm::length(turn * axis::forward * scale));
    return Geometry::capsule(radius_ * widening, height_ * glm::length(along_ * scale), {centre_ * scale, turn});
}

Geometry MeshCollider::makeGeometry(Vec3 scale) const {
    std::vector<Vec3> points = mesh_ ? pointsOf(*mesh_, !convex_) : points_;
    if (points.size() < 3) throw FatalError(fmt::format("the mesh collider of '{}' has no shape", self().name()));
    for (Vec3& point : points) point *= scale;
    return convex_ ? Geometry::hull(points) : Geometry::surface(points);
}

}  // namespace platform
