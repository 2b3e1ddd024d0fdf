/*
 * Builds Bullet shapes from plain sizes and points, and takes placed shapes apart again into
 * convex pieces or world triangles. The makers return each shape with the offset that puts it back
 * on its object and its full size, margin included. Queries that can handle only convex shapes go
 * through forEachPiece(), which hands them a surface one triangle at a time.
 */
#include "platform/physics/geometry.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <LinearMath/btConvexHullComputer.h>

namespace platform {
namespace {

/// Bullet rounds convex shapes by this much. Its default is as thick as a key.
constexpr float rounding = 0.005f;

void appendHull(const btConvexHullComputer& hull, const Pose& pose, std::vector<WorldTriangle>& triangles) {
    const auto corner = [&](int index) { return pose.apply(fromBullet(hull.vertices[index])); };
    for (int face = 0; face < hull.faces.size(); ++face) {
        const auto* edge = &hull.edges[hull.faces[face]];
        const int first = edge->getSourceVertex();
        // Fans the face out from its first corner and stops at the edge that leads back there. A
        // face with corners 0, 1, 2, 3 gives the triangles 0 1 2 and 0 2 3.
        for (edge = edge->getNextEdgeOfFace(); edge->getTargetVertex() != first; edge = edge->getNextEdgeOfFace()) {
            triangles.push_back({corner(first), corner(edge->getSourceVertex()), corner(edge->getTargetVertex())});
        }
    }
}

void appendBox(const Bounds& box, const Pose& pose, std::vector<WorldTriangle>& triangles) {
    // Each bit of a corner's number picks the box's maximum along one axis: 1 for x, 2 for y, 4
    // for z, so corner 5 is max x, min y, max z. The corners of each face run counter-clockwise
    // seen from outside; keep that order, or the triangles face inward.
    constexpr int faces[6][4]{{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    const auto corner = [&](int bits) {
        return pose.apply(glm::mix(box.min, box.max, glm::bvec3(bits & 1, bits & 2, bits & 4)));
    };
    for (const auto& [a, b, c, d] : faces) {
        triangles.push_back({corner(a), corner(b), corner(c)});
        triangles.push_back({corner(a), corner(c), corner(d)});
    }
}

}  // namespace

Geometry Geometry::box(Vec3 size, Vec3 centre) {
    // A box keeps its margin inside its size, so no side may be thinner than two margins: a flat
    // one of height 0 becomes 0.01 high.
    size = glm::max(glm::abs(size), 2 * rounding);
    auto shape = std::make_unique<btBoxShape>(toBullet(size / 2.0f));
    shape->setMargin(rounding);
    return {.shape = std::move(shape), .offset = {centre}, .size = size};
}

Geometry Geometry::capsule(float radius, float height, const Pose& offset) {
    radius = std::max(radius, rounding);
    height = std::max(height, 2 * radius);
    // Bullet counts a capsule's height between the centres of its two caps. With radius 0.3 a
    // height of 1.8 leaves 1.2 here, and one of 0.4 is first raised to 0.6, leaving 0: a sphere.
    return {.shape = std::make_unique<btCapsuleShape>(radius, height - 2 * radius),
            .offset = offset,
            .size = {2 * radius, height, 2 * radius}};
}

Geometry Geometry::hull(std::span<const Vec3> points) {
    Bounds bounds;
    for (const Vec3 point : points) bounds.add(point);
    auto shape = std::make_unique<btConvexHullShape>();
    // The points are stored around their centre, which the offset gives back. Bounds are not
    // refreshed for each point, hence the single recalcLocalAabb() once the margin is set.
    for (const Vec3 point : points) shape->addPoint(toBullet(point - bounds.centre()), false);
    shape->optimizeConvexHull();
    shape->setMargin(rounding);
    shape->recalcLocalAabb();
    // Unlike a box's, this margin lies outside the points and adds to the size.
    return {.shape = std::move(shape), .offset = {bounds.centre()}, .size = bounds.size() + 2 * rounding};
}

Geometry Geometry::surface(std::span<const Vec3> corners) {
    Geometry made{.triangles = std::make_unique<btTriangleMesh>()};
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        made.triangles->addTriangle(toBullet(corners[i]), toBullet(corners[i + 1]), toBullet(corners[i + 2]));
    }
    // The shape refers to the triangle mesh without owning it, so both travel together in the
    // Geometry.
    made.shape = std::make_unique<btBvhTriangleMeshShape>(made.triangles.get(), true);
    made.size = PlacedShape{made.shape.get()}.bounds().size();
    return made;
}

Bounds PlacedShape::bounds() const {
    btVector3 min, max;
    shape->getAabb(toBullet(pose), min, max);
    return {fromBullet(min), fromBullet(max)};
}

void PlacedShape::forEachPiece(const Bounds& region, const std::function<void(const PlacedShape&)>& visit) const {
    if (shape->isConvex()) return visit(*this);

    struct Visitor : btTriangleCallback {
        std::function<void(const btVector3*)> take;
        void processTriangle(btVector3* corners, int, int) override { take(corners); }
    } visitor;
    visitor.take = [&](const btVector3* corners) {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        visit({&triangle, pose});
    };
    // Bullet looks up triangles in the shape's own space, so the region is brought there first. A
    // shape that is not convex must be a concave one for this cast.
    const Bounds local = region.transformed(inverse(pose).matrix());
    static_cast<const btConcaveShape*>(shape)->processAllTriangles(&visitor, toBullet(local.min), toBullet(local.max));
}

void PlacedShape::appendTriangles(std::vector<WorldTriangle>& triangles) const {
    if (shape->isConcave()) {
        forEachPiece(bounds(), [&](const PlacedShape& piece) {
            const btVector3* corners = static_cast<const btTriangleShape*>(piece.shape)->m_vertices1;
            WorldTriangle& triangle = triangles.emplace_back();
            for (int i = 0; i < 3; ++i) triangle[i] = pose.apply(fromBullet(corners[i]));
        });
    } else if (shape->getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE) {
        const auto& points = *static_cast<const btConvexHullShape*>(shape);
        btConvexHullComputer hull;
        hull.compute(points.getUnscaledPoints()->m_floats, sizeof(btVector3), points.getNumPoints(), 0, 0);
        appendHull(hull, pose, triangles);
    } else {
        // Whatever is neither surface nor hull is given as its box, a capsule included. The bounds
        // are taken before placing, so that the box turns with the pose.
        appendBox(PlacedShape{shape}.bounds(), pose, triangles);
    }
}

}  // namespace platform
