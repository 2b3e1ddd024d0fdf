/*
 * Answers how far apart two shapes are, whether they overlap, and where a moving shape or a ray
 * first meets another. Everything narrows down to pairs of convex shapes: capsules against boxes
 * and capsules are measured directly, the rest by Bullet's GJK, and surfaces are split into
 * triangles, except for rays, which Bullet casts at the whole mesh. Sweeps are built on
 * gapBetween(), so the quality of its distances and normals decides where things stop.
 */
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/geometry.h"

namespace platform {
namespace {

/// A sweep has arrived when it is this near.
constexpr float sweepTolerance = 5e-4f;

bool isBox(const PlacedShape& placed) {
    return placed.shape->getShapeType() == BOX_SHAPE_PROXYTYPE;
}

bool isCapsule(const PlacedShape& placed) {
    return placed.shape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
}

Vec3 halfSizeOf(const PlacedShape& box) {
    return fromBullet(static_cast<const btBoxShape*>(box.shape)->getHalfExtentsWithMargin());
}

// The capsule has to come first, because the resulting point and normal depend on the order.
// overlap() needs only the sign of the distance and so tries both ways round.
bool hasExactGap(const PlacedShape& first, const PlacedShape& second) {
    return isCapsule(first) && (isBox(second) || isCapsule(second));
}

/// From a capsule to a box, or to another capsule: a box as thin as a line, with a radius around it. Exact however
/// large the box, which the general method is not; a floor's normal must be straight up, or the player drifts. There
/// is no normal when the capsule's spine is inside the box.
Gap exactGap(const PlacedShape& capsule, const PlacedShape& box) {
    const auto& shape = *static_cast<const btCapsuleShape*>(capsule.shape);
    const auto* round = isCapsule(box) ? static_cast<const btCapsuleShape*>(box.shape) : nullptr;
    const Vec3 half = round ? Vec3(0, round->getHalfHeight(), 0) : halfSizeOf(box);
    const float radius = round ? round->getRadius() : 0;
    // In the box's own space its nearest point to any other is found by clamping.
    const Pose local = inverse(box.pose) * capsule.pose;
    const Vec3 spine = local.rotation * Vec3(0, shape.getHalfHeight(), 0);
    // The distance along the spine has one valley: halve the way toward its bottom.
    Vec3 nearest = local.position;
    // Starts at the middle of the spine and steps against the slope by 1/2, 1/4, 1/8 and so on of
    // its half length. The strides add up to less than 1, so the point never leaves the spine. A
    // slope of 0 means the bottom is reached, the point is inside the box, or the capsule is a
    // sphere.
    for (float stride = 0.5f; stride > 1e-5f; stride /= 2) {
        const float slope = glm::dot(nearest - glm::clamp(nearest, -half, half), spine);
        if (slope == 0) break;
        nearest -= spine * std::copysign(stride, slope);
    }
    const Vec3 onBox = glm::clamp(nearest, -half, half);
    const float distance = glm::distance(nearest, onBox);
    const Vec3 normal = distance > 1e-4f ? (nearest - onBox) / distance : Vec3(0);
    // The search ran between the bare spine and the box or second spine, so the radii come off
    // here. A spine ending 0.35 above a floor, with radius 0.3, leaves a gap of 0.05.
    return {distance - shape.getRadius() - radius, box.pose.apply(onBox + normal * radius), box.pose.rotation * normal};
}

/// Without a `depthSolver`, which is slow, the depth of an overlap may be given as 0.
Gap gapBetweenAny(const PlacedShape& first, const PlacedShape& second, btConvexPenetrationDepthSolver* depthSolver) {
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector detector(static_cast<const btConvexShape*>(first.shape),
                               static_cast<const btConvexShape*>(second.shape), &simplex, depthSolver);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = toBullet(first.pose);
    input.m_transformB = toBullet(second.pose);
    btPointCollector nearest;
    detector.getClosestPoints(input, nearest, nullptr);
    // Without a result the collector still holds a huge distance. Giving 0 instead makes overlap()
    // count the pair as touching, while a sweep, finding no normal to approach along, reports no
    // hit.
    if (!nearest.m_hasResult) return {0, first.pose.position, Vec3(0)};
    return {nearest.m_distance, fromBullet(nearest.m_pointInWorld), fromBullet(nearest.m_normalOnBInWorld)};
}

/// Advances to the plane that separates the two, again and again; it can never overshoot.
std::optional<SweepHit> sweepConvex(const PlacedShape& moving, Vec3 motion, const PlacedShape& obstacle,
                                    float clearance) {
    constexpr int mostAdvances = 24;
    constexpr float parallel = 2e-5f;
    float fraction = 0;
    for (int advances = 0;; ++advances) {
        const Gap gap = gapBetween(moving.movedBy(motion * fraction), obstacle);
        const float room = gap.distance - clearance;
        // How much of the gap the whole motion would close.
        const float approach = -glm::dot(motion, gap.normal);
        // Gives up when the motion leads away or alongside, or when what is left of it cannot
        // close the gap. Passing this test also means that the division below is never by 0.
        if (approach <= parallel || approach * (1 - fraction) < room) return std::nullopt;
        if (room <= sweepTolerance || advances == mostAdvances) return SweepHit{fraction, gap.point, gap.normal};
        // With a motion of 2 straight at a wall 0.5 away, this goes to 0.25, where the next round
        // finds no room left and reports the hit. A shape that starts too near and is heading
        // nearer is stopped at 0.
        fraction += room / approach;
    }
}

std::optional<SweepHit> castRayAtBox(Vec3 origin, Vec3 motion, const PlacedShape& box) {
    const Pose toLocal = inverse(box.pose);
    const Vec3 from = toLocal.apply(origin), way = toLocal.rotation * motion, half = halfSizeOf(box);
    // The ray is inside the box between the last face it enters by and the first it leaves by.
    // From x = -3 with a motion of 4 toward a box of half size 1, it enters at 0.5 and leaves at
    // 1.
    float enter = -1, leave = 1;
    Vec3 normal(0);
    for (int i = 0; i < 3; ++i) {
        if (way[i] == 0) {
            if (std::abs(from[i]) > half[i]) return std::nullopt;
            continue;
        }
        const float side = std::copysign(1.0f, way[i]);
        leave = std::min(leave, (side * half[i] - from[i]) / way[i]);
        if (const float near = (-side * half[i] - from[i]) / way[i]; near > enter) {
            enter = near;
            normal = Vec3(0);
            normal[i] = -side;
        }
    }
    // An origin inside the box has all its entries behind it, so `enter` is still negative. An
    // entry past the end of the motion exceeds `leave`, which began at 1.
    if (enter < 0 || enter > leave) return std::nullopt;
    return SweepHit{enter, origin + motion * enter, box.pose.rotation * normal};
}

std::optional<SweepHit> castRayAtSurface(Vec3 origin, Vec3 motion, const PlacedShape& surface) {
    struct Nearest : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        std::optional<Vec3> normal;
        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
            normal = fromBullet(hitNormal);
            // Bullet takes the returned value as the ray's new length, so only nearer triangles
            // are reported after this and the last normal kept is that of the nearest hit.
            return fraction;
        }
    };
    const Pose toLocal = inverse(surface.pose);
    Nearest nearest(toBullet(toLocal.apply(origin)), toBullet(toLocal.apply(origin + motion)));
    // Bullet's ray query changes nothing, but is not declared so.
    auto* mesh = const_cast<btBvhTriangleMeshShape*>(static_cast<const btBvhTriangleMeshShape*>(surface.shape));
    mesh->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.normal) return std::nullopt;
    const float fraction = nearest.m_hitFraction;
    return SweepHit{fraction, origin + motion * fraction, surface.pose.rotation * *nearest.normal};
}

}  // namespace

Gap gapBetween(const PlacedShape& first, const PlacedShape& second) {
    if (hasExactGap(first, second)) {
        const Gap gap = exactGap(first, second);
        // With the spine inside the box there is no direction to give, so the general method has
        // to find the way out.
        if (gap.normal != Vec3(0)) return gap;
    }
    btGjkEpaPenetrationDepthSolver depthSolver;
    return gapBetweenAny(first, second, &depthSolver);
}

bool overlap(const PlacedShape& first, const PlacedShape& second) {
    if (hasExactGap(first, second)) return exactGap(first, second).distance <= 0;
    if (hasExactGap(second, first)) return exactGap(second, first).distance <= 0;
    bool found = false;
    first.forEachPiece(second.bounds(), [&](const PlacedShape& one) {
        second.forEachPiece(one.bounds(), [&](const PlacedShape& other) {
            // No depth solver is needed here, since an overlap given as 0 still passes.
            found = found || gapBetweenAny(one, other, nullptr).distance <= 0;
        });
    });
    return found;
}

std::optional<SweepHit> sweep(const PlacedShape& moving, Vec3 motion, const PlacedShape& obstacle, float clearance) {
    if (obstacle.shape->isConvex()) return sweepConvex(moving, motion, obstacle, clearance);
    std::optional<SweepHit> first;
    // The region is grown by the clearance, or triangles beside the path that are near enough to
    // stop the shape would be left out.
    obstacle.forEachPiece(swept(moving.bounds(), motion).grown(clearance), [&](const PlacedShape& piece) {
        const auto hit = sweepConvex(moving, motion, piece, clearance);
        if (hit && (!first || hit->fraction < first->fraction)) first = hit;
    });
    return first;
}

std::optional<SweepHit> castRay(Vec3 origin, Vec3 motion, const PlacedShape& target) {
    if (isBox(target)) return castRayAtBox(origin, motion, target);
    if (target.shape->isConcave()) return castRayAtSurface(origin, motion, target);
    const btCapsuleShape dot(0, 0);
    const PlacedShape start{&dot, {origin}};
    // A sweep would report a start inside the target as a hit at once, so it is ruled out first.
    // The cheap bounds test spares most rays the exact one.
    if (target.bounds().contains(origin) && overlap(start, target)) return std::nullopt;
    return sweepConvex(start, motion, target, 0);
}

}  // namespace platform
