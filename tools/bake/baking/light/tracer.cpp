/*
 * Answers questions about rays against a fixed list of casters by means of an Embree scene. The
 * constructor builds the scene once, and the const methods then only read it, each with a ray and
 * context of its own. Triangle numbers in the scene equal indices into the casters, which is how a
 * hit leads back to its flags. The tests for buried and open spots are made of single traces,
 * while the test for covered faces uses a filter that passes over some of the casters.
 */
#include "baking/light/tracer.h"

#include <embree3/rtcore.h>

#include <numeric>

#include "platform/core/errors.h"

namespace baking {

namespace {

// The ray starts at distance 0, and the mask of all ones lets it meet any geometry.
RTCRay makeRay(Vec3 from, Vec3 direction, float reach) {
    return {from.x, from.y, from.z, 0, direction.x, direction.y, direction.z, 0, reach, ~0u, 0, 0};
}

void attach(RTCDevice device, RTCScene scene, std::span<const Caster> casters) {
    const RTCGeometry geometry = rtcNewGeometry(device, RTC_GEOMETRY_TYPE_TRIANGLE);
    const std::size_t count = casters.size();
    auto* corners = static_cast<Corners*>(
        rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, sizeof(Vec3), count * 3));
    auto* indices = static_cast<unsigned*>(
        rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, 3 * sizeof(unsigned), count));
    std::ranges::transform(casters, corners, &Caster::corners);
    // Corners are not shared between triangles, so the indices simply count up: triangle 2 uses
    // corners 6, 7 and 8. This keeps the primitive number equal to the caster's index.
    std::iota(indices, indices + count * 3, 0u);
    rtcCommitGeometry(geometry);
    rtcAttachGeometry(scene, geometry);
    // The scene holds its own reference to the geometry, so this one can go.
    rtcReleaseGeometry(geometry);
}

/// Lets a ray stop only at the front of a caster that never moves.
struct FixedFronts : RTCIntersectContext {
    std::span<const Caster> casters;
    Vec3 direction;

    // Embree calls this for each hit that it considers. Clearing valid[0] rejects the hit, and the
    // ray goes on. Only slot 0 is looked at, so it suits single rays and not packets. The cast
    // holds only for queries whose context is a FixedFronts.
    static void sift(const RTCFilterFunctionNArguments* call) {
        const auto& self = *static_cast<const FixedFronts*>(call->context);
        const Caster& caster = self.casters[RTCHitN_primID(call->hit, call->N, 0)];
        // The area vector points out of the front, so a product of zero or more means that the ray
        // meets the back or runs along the triangle.
        if (caster.movable || glm::dot(areaVector(caster.corners), self.direction) >= 0) call->valid[0] = 0;
    }
};

}  // namespace

Tracer::Tracer(std::span<const Caster> casters) : casters_(casters) {
    // Built on one thread, the tree is the same every time, and so is the winner when a ray meets two triangles at
    // once.
    const std::unique_ptr<RTCDeviceTy, void (*)(RTCDevice)> device(rtcNewDevice("threads=1"), rtcReleaseDevice);
    if (!device) throw platform::FatalError("the ray tracer does not run on this processor");
    scene_.reset(rtcNewScene(device.get()), rtcReleaseScene);
    // Robust mode keeps rays from slipping through the edge between two triangles. Without the
    // other flag, Embree would ignore the filter that isCovered puts in its context.
    rtcSetSceneFlags(scene_.get(), RTC_SCENE_FLAG_ROBUST | RTC_SCENE_FLAG_CONTEXT_FILTER_FUNCTION);
    // With no casters the scene is committed empty, and every ray misses.
    if (!casters.empty()) attach(device.get(), scene_.get(), casters);
    rtcCommitScene(scene_.get());
}

std::optional<Tracer::Hit> Tracer::trace(Vec3 from, Vec3 direction, float reach) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRayHit query{makeRay(from, direction, reach), {.geomID = RTC_INVALID_GEOMETRY_ID}};
    rtcIntersect1(scene_.get(), &context, &query);
    const RTCHit& hit = query.hit;
    if (hit.geomID == RTC_INVALID_GEOMETRY_ID) return std::nullopt;
    // Embree leaves the distance to the hit in tfar. Its normal need not have unit length, as only
    // the sign of the product matters.
    return Hit{hit.primID, query.ray.tfar, {hit.u, hit.v}, glm::dot(Vec3(hit.Ng_x, hit.Ng_y, hit.Ng_z), direction) > 0};
}

bool Tracer::isBlocked(Vec3 from, Vec3 direction, float reach) const {
    // A negative tfar is also how Embree reports a blocked ray, so a negative reach would read as
    // blocked below.
    if (reach <= 0) return false;
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRay ray = makeRay(from, direction, reach);
    rtcOccluded1(scene_.get(), &context, &ray);
    return ray.tfar < 0;
}

bool Tracer::canSee(Vec3 from, Vec3 to) const {
    // Two equal points see each other, since a distance of 0 is never blocked.
    return !isBlocked(from, platform::unitOrZero(to - from), glm::distance(from, to));
}

bool Tracer::isInside(const std::optional<Hit>& hit) const {
    return hit && hit->fromBehind && !casters_[hit->caster].twoSided;
}

// Tries five ways and gives up at the second open one, so a spot with a single way out still
// counts as buried. A way that hits nothing, a front or a two-sided caster is open.
bool Tracer::isBuried(const Spot& spot) const {
    constexpr std::array<Vec3, 5> ways{
        {{0.8f, 0.36f, 0.48f}, {-0.8f, -0.36f, 0.48f}, {-0.36f, 0.8f, 0.48f}, {0.36f, -0.8f, 0.48f}, {0, 0, 1}}};
    const glm::mat3 axes = axesAround(spot.facing);
    int open = 0;
    for (const Vec3& way : ways) {
        if (!isInside(trace(spot.origin(), axes * way)) && ++open == 2) return false;
    }
    return true;
}

std::optional<Spot> Tracer::inTheOpen(Spot spot, float reach) const {
    constexpr float clearance = 0.01f;
    const glm::mat3 axes = axesAround(spot.facing);
    Vec3 wayOut(0);
    for (const Vec3& way : {axes[0], -axes[0], axes[1], -axes[1]}) {
        const auto hit = trace(spot.origin(), way, reach);
        if (!isInside(hit)) continue;
        // Shortening the reach makes later ways count only if they get out sooner. With hits at
        // 0.3, 0.4 and 0.2, the second is out of reach and the third wins, so the spot moves by
        // 0.21.
        reach = hit->distance;
        wayOut = way * (reach + clearance);
    }
    spot.position += wayOut;
    // The spot is tested where it has been moved to. A two-sided one is dropped only if both of
    // its sides are buried.
    if (isBuried(spot) && (!spot.twoSided || isBuried(spot.reversed()))) return std::nullopt;
    return spot;
}

bool Tracer::isCovered(const Spot& spot) const {
    constexpr float gap = 0.003f;
    FixedFronts context{{}, casters_, spot.facing};
    rtcInitIntersectContext(&context);
    // Must follow rtcInitIntersectContext, which clears the filter.
    context.filter = FixedFronts::sift;
    // Starts just behind the spot, so that a surface in the same plane or slightly sunk into it is
    // still met. Triangles that face the same way as the spot are sifted out.
    RTCRay ray = makeRay(spot.position - spot.facing * gap, spot.facing, 2 * gap);
    rtcOccluded1(scene_.get(), &context, &ray);
    return ray.tfar < 0;
}

bool Tracer::isCovered(const Face& face) const {
    if (face.twoSided) return false;
    constexpr float spacing = 0.1f;
    // Keeps neighbouring samples closer than the spacing. A longest edge of 0.35 gives 2 + 3 = 5
    // steps, so 21 samples, corners and edges included. One uncovered sample is enough to clear
    // the face.
    const int steps = 2 + int(largest(edgeLengths(face.corners)) / spacing);
    for (int a = 0; a <= steps; ++a) {
        for (int b = 0; a + b <= steps; ++b) {
            if (!isCovered(face.spotAt(Vec3(a, b, steps - a - b) / float(steps)))) return false;
        }
    }
    return true;
}

}  // namespace baking
