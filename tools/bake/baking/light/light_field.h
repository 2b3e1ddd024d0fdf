#pragma once

#include <atomic>
#include <span>
#include <vector>

#include "baking/light/quality.h"
#include "baking/light/tracer.h"

namespace baking {

/// The light from a lamp on a spot, were nothing in the way.
Vec3 unshadowedLight(const platform::BakedLight& lamp, const Spot& spot);

/// The light anywhere in some surroundings. Every answer depends on the question alone, whichever thread asks and
/// whatever was asked before.
///
/// The casters are cut into patches, and what a patch sends back after one, two and three bounces is worked out when a
/// ray first meets it. So a whole path costs little more than its first ray.
class LightField {
public:
    /// `surroundings` must outlive the field.
    LightField(const Surroundings& surroundings, const Quality& quality);

    const Tracer& tracer() const { return tracer_; }
    /// What is left in the deepest crack.
    Vec3 leastLight() const { return surroundings_.ambient * 0.2f; }

    /// From the lamps and the moon, averaged over neighbouring spots. There must be at least one.
    Vec3 direct(std::span<const Spot> spots) const;
    /// From the sky, the ambient light and other surfaces. `shift`, from 0 to 1 in both parts, picks the set of rays.
    Vec3 indirect(std::span<const Spot> spots, int rays, Vec2 shift = Vec2(0.5f)) const;

private:
    static constexpr int bounces = 3;

    /// A caster is cut along a grid on two of its edges, into side² triangles, and as many again if its back shows.
    struct Cut {
        std::uint32_t firstPatch;
        int side;
    };
    /// What is known of a patch. Threads that race here write the same values.
    struct Memory {
        enum class Extent : std::uint8_t { unknown, clear, divided };

        std::array<std::atomic<std::uint64_t>, bounces> light;  ///< packed, or 0
        std::atomic<Extent> extent;                             ///< divided when something, a wall say, stands on it
    };
    struct Patch {
        const Caster& caster;
        std::uint32_t index;
        Vec2 corner, step;  ///< as weights of the caster: its other corners lie one step along each edge
        bool onBack;

        Spot spotAt(Vec2 weights) const;
        Spot middle() const { return spotAt(corner + step / 3.0f); }
    };
    struct Gathered {
        Vec3 light{0};
        float openness = 0;  ///< 1 where nothing is near, 0 deep in a crack
    };

    Vec3 direct(std::span<const Spot> spots, int shadowRays) const;
    Gathered gather(std::span<const Spot> spots, int rays, Vec2 shift, int bounce) const;
    Patch patchAt(const Tracer::Hit& hit) const;
    bool isDivided(const Patch& patch) const;
    Vec3 sentBack(const Tracer::Hit& hit, int bounce) const;
    Vec3 sentBack(const Patch& patch, int bounce) const;

    const Surroundings& surroundings_;
    Quality quality_;
    Tracer tracer_;
    std::vector<Cut> cuts_;
    mutable std::vector<Memory> memories_;
};

}  // namespace baking
