/*
 * Finds the light on spots by tracing rays: from lamps and moon in `direct`, from sky, ambient
 * light and other surfaces in `indirect`. Where a gathering ray hits a caster, `patchAt` names the
 * patch and `sentBack` gives its light, built from `direct` and from a gathering one bounce lower.
 * The result stays in `memories_`, which the const methods fill through atomics while several
 * threads share one field.
 */
#include "baking/light/light_field.h"

#include <bit>

#include "platform/core/random.h"

namespace baking {

using namespace platform;

namespace {

constexpr float lampSoftening = 0.25f;  // added to d², so that a wall beside a lamp is not burnt out
constexpr float faintestLight = 0.0003f;
constexpr float moonRadius = 0.02f;      // in radians
constexpr float shadeReach = 1.6f;       // within which a surface keeps ambient light off another
constexpr float brightestBounce = 1.5f;  // brighter patches are too seldom hit to give smooth light
constexpr int scoutRays = 5;
constexpr float goldenTurn = 0.381966f;

/// Point `index` of `count` that are spread evenly over the unit disc.
Vec2 onDisc(int index, int count, Vec2 shift) {
    // The square root gives rings of equal area equally many points: with a shift of 0.5, point 0
    // of 4 lies 0.35 from the middle and point 3 lies 0.94.
    const float angle = 2 * pi * (float(index) * goldenTurn + shift.y);
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt((float(index) + shift.x) / float(count));
}

/// The mean of `lightVia(spot, point on the source's disc)`, which is 0 for a blocked ray. A few rays to its rim and
/// middle come first, and only where they disagree are more spent.
Vec3 softly(std::span<const Spot> spots, int rays, const auto& lightVia) {
    if (rays == 1) return lightVia(spots[0], Vec2(0));
    constexpr std::array<Vec2, scoutRays> scouts{{{0.8f, 0.4f}, {-0.4f, 0.8f}, {-0.8f, -0.4f}, {0.4f, -0.8f}, {0, 0}}};
    Vec3 sum(0);
    int reached = 0;
    for (int i = 0; i < scoutRays; ++i) {
        const Vec3 light = lightVia(spots[i % spots.size()], scouts[i]);
        sum += light;
        reached += light != Vec3(0);
    }
    // Scouts that agree settle it, so with 48 rays a fully lit spot costs 5 and one in a penumbra
    // 53. There the scouts are left out of the mean, which takes the evenly spread set alone.
    if (reached == 0 || reached == scoutRays) return sum / float(scoutRays);
    sum = Vec3(0);
    for (int i = 0; i < rays; ++i) sum += lightVia(spots[i % spots.size()], onDisc(i, rays, Vec2(0.5f)));
    return sum / float(rays);
}

/// Thin things such as curtains have one light for both sides: that of the brighter.
Vec3 onBrighterSide(std::span<const Spot> spots, const auto& lightOn) {
    if (!spots[0].twoSided) return lightOn(spots);
    std::vector<Spot> backs;
    for (const Spot& spot : spots) backs.push_back(spot.reversed());
    return glm::max(lightOn(spots), lightOn(backs));
}

Vec3 dimmedToBounce(Vec3 light) {
    return light / std::max(largest(light) / brightestBounce, 1.0f);
}

/// Keeps the upper 21 bits of each unsigned float, under a bit that tells the result from 0.
std::uint64_t pack(Vec3 light) {
    // Three shifts of 21 carry this 1 up to bit 63, so that even black differs from 0, the mark of
    // a patch not yet worked out. `abs` clears the sign bit, and so what remains after the shift
    // by 10 fits into 21 bits.
    std::uint64_t bits = 1;
    for (int i = 0; i < 3; ++i) bits = bits << 21 | std::bit_cast<std::uint32_t>(std::abs(light[i])) >> 10;
    return bits;
}

Vec3 unpack(std::uint64_t bits) {
    const auto part = [bits](int shift) { return std::bit_cast<float>(std::uint32_t(bits >> shift & 0x1fffff) << 10); };
    return {part(42), part(21), part(0)};
}

}  // namespace

Vec3 unshadowedLight(const BakedLight& lamp, const Spot& spot) {
    const Vec3 offset = lamp.position - spot.position;
    const float squared = glm::dot(offset, offset);
    const Vec3 toward = offset / std::sqrt(squared + 1e-9f);
    float share = std::max(glm::dot(toward, spot.normal), 0.0f) / (squared + lampSoftening);
    if (lamp.coneDegrees < 360 && share > 0) {
        const float half = glm::radians(lamp.coneDegrees) / 2;
        // `toward` points at the lamp, hence the minus. A cone of 90 degrees has its full strength
        // within 27 degrees of the axis and none from 45 on.
        share *= glm::smoothstep(std::cos(half), std::cos(half * 0.6f), -glm::dot(toward, unitOrZero(lamp.direction)));
    }
    return lamp.color * share;
}

LightField::LightField(const Surroundings& surroundings, const Quality& quality)
    : surroundings_(surroundings), quality_(quality), tracer_(surroundings.casters) {
    constexpr int longestSide = 48;
    std::uint32_t count = 0;
    for (const Caster& caster : surroundings.casters) {
        const float breadth = std::sqrt(glm::length(areaVector(caster.corners)));
        // The longest edge takes over for slivers, whose area says little of their length. Two
        // legs of 4 at a right angle give a size of 4, so patches of 0.5 make 9 to a side and 81
        // in all.
        const float size = std::max(breadth, largest(edgeLengths(caster.corners)) / 4);
        const int side = std::min(1 + int(size / quality.patchSize), longestSide);
        cuts_.push_back({count, side});
        count += side * side * (caster.twoSided ? 2 : 1);
    }
    // Made in one go, since atomics can be neither copied nor moved. Light starts at 0 and extent
    // at `unknown`.
    memories_ = std::vector<Memory>(count);
}

Vec3 LightField::direct(std::span<const Spot> spots) const {
    return onBrighterSide(spots, [&](std::span<const Spot> side) { return direct(side, quality_.shadowRays); });
}

Vec3 LightField::indirect(std::span<const Spot> spots, int rays, Vec2 shift) const {
    return onBrighterSide(spots, [&](std::span<const Spot> side) {
        const Gathered gathered = gather(side, rays, shift, bounces - 1);
        return gathered.light + glm::mix(leastLight(), surroundings_.ambient, gathered.openness);
    });
}

Vec3 LightField::direct(std::span<const Spot> spots, int shadowRays) const {
    Vec3 sum(0);
    for (const BakedLight& lamp : surroundings_.lamps) {
        const Vec3 most = unshadowedLight(lamp, spots.front()) + unshadowedLight(lamp, spots.back());
        if (largest(most) < 2 * faintestLight) continue;
        const glm::mat3 disc = axesAround(unitOrZero(lamp.position - spots[0].position)) * lamp.radius;
        sum += softly(spots, shadowRays, [&](const Spot& spot, Vec2 point) {
            const Vec3 way = lamp.position + disc * Vec3(point, 0) - spot.origin();
            const float length = glm::length(way);
            // The ray stops where it would enter a ball of the lamp's radius, so that the lamp's
            // own shape casts no shadow: 1.1 radii short at the middle of the disc, 0.1 at the
            // rim. The root needs points within the unit disc.
            const float withinLamp = lamp.radius * (std::sqrt(1 - glm::dot(point, point)) + 0.1f);
            return tracer_.isBlocked(spot.origin(), way / length, length - withinLamp) ? Vec3(0)
                                                                                       : unshadowedLight(lamp, spot);
        });
    }

    const Sky& sky = surroundings_.sky;
    if (sky.moonColor == Vec3(0)) return sum;
    const glm::mat3 moon = axesAround(glm::normalize(sky.towardMoon));
    return sum + softly(spots, shadowRays, [&](const Spot& spot, Vec2 point) {
               const float share = glm::dot(moon[2], spot.normal);
               const Vec3 way = glm::normalize(moon * Vec3(point * moonRadius, 1));
               return share <= 0 || tracer_.isBlocked(spot.origin(), way) ? Vec3(0) : sky.moonColor * share;
           });
}

LightField::Gathered LightField::gather(std::span<const Spot> spots, int rays, Vec2 shift, int bounce) const {
    Gathered sum;
    for (std::size_t first = 0; first < spots.size(); ++first) {
        const Spot& spot = spots[first];
        const glm::mat3 axes = axesAround(spot.normal);
        // The spots share one set of points: of four, the second takes rays 1, 5, 9 and so on, and
        // together they still cover the disc evenly.
        for (int i = int(first); i < rays; i += int(spots.size())) {
            const Vec2 point = onDisc(i, rays, shift);
            // Lifted from the disc to the half sphere, even points crowd toward the normal in
            // proportion to the cosine, so the plain mean at the end needs no weights.
            Vec3 way = axes * Vec3(point, std::sqrt(std::max(1 - glm::dot(point, point), 0.0f)));
            // The shaded normal may lean away from the triangle's own. A ray that would start into
            // the surface is mirrored out of it.
            if (glm::dot(way, spot.facing) < 0) way = glm::reflect(way, spot.facing);
            if (const auto hit = tracer_.trace(spot.origin(), way)) {
                sum.light += sentBack(*hit, bounce);
                sum.openness += std::min(hit->distance / shadeReach, 1.0f);
            } else {
                sum.light += surroundings_.sky.color * glm::smoothstep(-0.2f, 0.0f, way.y);
                sum.openness += 1;
            }
        }
    }
    return {sum.light / float(rays), sum.openness / float(rays)};
}

Spot LightField::Patch::spotAt(Vec2 weights) const {
    const Vec3 facing = glm::normalize(areaVector(caster.corners)) * (onBack ? -1.0f : 1.0f);
    return {blend(caster.corners, {1 - weights.x - weights.y, weights}), facing, facing};
}

// Row r holds 2 * (side - r) - 1 patches, so r * (2 * side - r) come before it. With a side of 4,
// weights (0.45, 0.4) scale to (1.8, 1.6): row 1, column 1, and upside down as 3.4 exceeds 3. That
// is patch 7 + 2 + 1 = 10, whose corner (0.5, 0.5) steps backward.
LightField::Patch LightField::patchAt(const Tracer::Hit& hit) const {
    const auto [first, side] = cuts_[hit.caster];
    const Vec2 place = glm::max(hit.weights, 0.0f) * float(side);
    const int row = std::min(int(place.y), side - 1), column = std::min(int(place.x), side - 1 - row);
    const int upsideDown = column + row < side - 1 && place.x + place.y > float(column + row + 1);
    return {surroundings_.casters[hit.caster],
            first + hit.fromBehind * side * side + row * (2 * side - row) + 2 * column + upsideDown,
            Vec2(column + upsideDown, row + upsideDown) / float(side), Vec2(upsideDown ? -1 : 1) / float(side),
            hit.fromBehind};
}

bool LightField::isDivided(const Patch& patch) const {
    using enum Memory::Extent;
    std::atomic<Memory::Extent>& extent = memories_[patch.index].extent;
    if (extent == unknown) {
        const auto isInSight = [&](Vec2 share) {
            return tracer_.canSee(patch.middle().origin(), patch.spotAt(patch.corner + patch.step * share).origin());
        };
        constexpr std::array<Vec2, 3> nearCorners{{{0.03f, 0.03f}, {0.94f, 0.03f}, {0.03f, 0.94f}}};
        const bool isLarge = patch.step.x * patch.step.x < 1;
        extent = !isLarge || std::ranges::all_of(nearCorners, isInSight) ? clear : divided;
    }
    return extent == divided;
}

Vec3 LightField::sentBack(const Tracer::Hit& hit, int bounce) const {
    const Patch patch = patchAt(hit);
    // A one-sided caster has no patches for its back, so the index worked out for such a hit is
    // not its own. This must return before `memories_` is read.
    if (patch.onBack && !patch.caster.twoSided) return Vec3(0);
    if (isDivided(patch)) {
        // The light of the patch's middle must not be carried under a wall.
        const Spot spot = patch.spotAt(hit.weights);
        if (!tracer_.canSee(spot.origin(), patch.middle().origin())) {
            // This light holds for the hit point alone, so it is not remembered, and it leaves out
            // further bounces.
            return dimmedToBounce(patch.caster.albedo * direct({&spot, 1}, 1));
        }
    }
    return sentBack(patch, bounce);
}

Vec3 LightField::sentBack(const Patch& patch, int bounce) const {
    std::atomic<std::uint64_t>& memory = memories_[patch.index].light[bounce];
    if (const std::uint64_t known = memory.load(std::memory_order_relaxed)) return unpack(known);

    const std::array middle{patch.middle()};
    Vec3 light;
    if (bounce == 0) {
        light = patch.caster.albedo * direct(middle, 1);
    } else {
        constexpr float smallCaster = 0.1f;
        const int rays = glm::length(areaVector(patch.caster.corners)) < smallCaster ? 2 : 8 * bounce;
        // Seeded by patch and bounce alone, so that any thread draws the same rays here.
        Random random(patch.index * bounces + bounce);
        const Vec2 shift{random.unit(), random.unit()};
        // Bounce 2 asks the patches it meets for bounce 1, and those ask for bounce 0, where the
        // recursion ends. Each entry therefore holds the light of all paths up to its length.
        light = sentBack(patch, 0) + patch.caster.albedo * gather(middle, rays, shift, bounce - 1).light;
    }
    const std::uint64_t packed = pack(dimmedToBounce(light));
    memory.store(packed, std::memory_order_relaxed);
    // The rounded value and not `light`, so that the first to ask gets exactly what later ones
    // find.
    return unpack(packed);
}

}  // namespace baking
