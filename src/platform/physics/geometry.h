#pragma once

#include <btBulletCollisionCommon.h>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/physics.h"

/// Shapes and the questions asked of them. Private to this folder, like every header that includes Bullet.
namespace platform {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform toBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform({q.x, q.y, q.z, q.w}, toBullet(pose.position));
}
inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Pose fromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {fromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}
inline Pose inverse(const Pose& pose) {
    const Quat back = glm::conjugate(pose.rotation);
    return {back * -pose.position, back};
}

/// A collider's shape at the scale of its object.
struct Geometry {
    static Geometry box(Vec3 size, Vec3 centre);
    /// Along the y of `offset`; a sphere when it is no higher than wide.
    static Geometry capsule(float radius, float height, const Pose& offset);
    static Geometry hull(std::span<const Vec3> points);
    static Geometry surface(std::span<const Vec3> corners);

    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    Pose offset;           ///< of the shape on its object
    Vec3 size{0};          ///< along the shape's own axes
    bool upright = false;  ///< it does not turn with its object

    Pose placedOn(const Pose& object) const { return (upright ? Pose{object.position} : object) * offset; }
    float thickness() const { return glm::min(size.x, glm::min(size.y, size.z)); }
};

/// Between two shapes, at their nearest or deepest.
struct Gap {
    float distance;  ///< negative when they overlap
    Vec3 point;      ///< on the second
    Vec3 normal;     ///< from the second toward the first
};

struct SweepHit {
    float fraction;  ///< of the motion that was free
    Vec3 point, normal;
};

/// A shape somewhere in the world.
struct PlacedShape {
    const btCollisionShape* shape = nullptr;
    Pose pose;

    Bounds bounds() const;
    PlacedShape movedBy(Vec3 offset) const { return {shape, {pose.position + offset, pose.rotation}}; }
    /// Itself when it is convex, or else those of its triangles that are near `region`, each valid during its visit.
    void forEachPiece(const Bounds& region, const std::function<void(const PlacedShape&)>& visit) const;
    void appendTriangles(std::vector<WorldTriangle>& triangles) const;
};

/// Both must be convex.
Gap gapBetween(const PlacedShape& first, const PlacedShape& second);
bool overlap(const PlacedShape& first, const PlacedShape& second);
/// Where the convex `moving` first comes within `clearance` of `obstacle`. One that is already as near is stopped only
/// if it is heading nearer.
std::optional<SweepHit> sweep(const PlacedShape& moving, Vec3 motion, const PlacedShape& obstacle, float clearance);
/// Nothing when `origin` is inside.
std::optional<SweepHit> castRay(Vec3 origin, Vec3 motion, const PlacedShape& target);

/// All that `bounds` passes over when it is moved by `motion`.
inline Bounds swept(Bounds bounds, Vec3 motion) {
    bounds.add({bounds.min + motion, bounds.max + motion});
    return bounds;
}

}  // namespace platform
