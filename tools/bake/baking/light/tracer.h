#pragma once

#include <memory>
#include <optional>
#include <span>

#include "baking/light/surroundings.h"

struct RTCSceneTy;

namespace baking {

/// Rays against a set of casters, from any number of threads. Directions are unit vectors.
class Tracer {
public:
    static constexpr float endless = 1e6f;

    struct Hit {
        std::uint32_t caster;
        float distance;
        Vec2 weights;     ///< of the second and the third corner
        bool fromBehind;  ///< the ray met the back of the triangle
    };

    /// `casters` must outlive the tracer.
    explicit Tracer(std::span<const Caster> casters);

    std::optional<Hit> trace(Vec3 from, Vec3 direction, float reach = endless) const;
    bool isBlocked(Vec3 from, Vec3 direction, float reach = endless) const;
    bool canSee(Vec3 from, Vec3 to) const;

    /// Whether nearly every way from the spot ends on the inside of something.
    bool isBuried(const Spot& spot) const;
    /// The spot itself if it is in the open. If something stands on it, the nearest open spot within `reach`.
    std::optional<Spot> inTheOpen(Spot spot, float reach) const;
    /// Whether all of the face lies flat against something that never moves, as the back of a cupboard does.
    bool isCovered(const Face& face) const;

private:
    bool isInside(const std::optional<Hit>& hit) const;
    bool isCovered(const Spot& spot) const;

    std::span<const Caster> casters_;
    std::shared_ptr<RTCSceneTy> scene_;
};

}  // namespace baking
