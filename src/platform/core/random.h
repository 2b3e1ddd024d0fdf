#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace platform {

/// A small seeded generator (PCG32) that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed * 0x9e3779b97f4a7c15u + 1) { next(); }

    std::uint32_t next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005u + 1442695040888963407u;
        const auto mixed = std::uint32_t((old >> 18 ^ old) >> 27);
        const auto turn = std::uint32_t(old >> 59);
        return mixed >> turn | mixed << (-turn & 31);
    }

    /// Uniform in [0, 1).
    float unit() { return float(next() >> 8) * 0x1p-24f; }
    float between(float low, float high) { return low + (high - low) * unit(); }
    /// Uniform in [-reach, reach).
    float spread(float reach) { return between(-reach, reach); }
    bool chance(float probability) { return unit() < probability; }
    /// A whole number from `first` up to but not including `end`; `first` when that leaves none.
    int range(int first, int end) {
        return end > first ? first + int(std::uint64_t(next()) * std::uint32_t(end - first) >> 32) : first;
    }
    Vec3 insideUnitSphere() {
        for (;;) {
            const Vec3 point{spread(1), spread(1), spread(1)};
            if (glm::dot(point, point) <= 1) return point;
        }
    }

private:
    std::uint64_t state_;
};

}  // namespace platform
