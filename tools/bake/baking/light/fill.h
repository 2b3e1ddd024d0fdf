#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace baking {

using MaybeLight = std::optional<platform::Vec3>;

/// Gives each unknown value the mean of its known neighbours, spreading outward ring by ring. What that never reaches
/// gets `fallback`. `forNeighbours(index, visit)` calls `visit` with the index of each neighbour.
void fillGaps(std::vector<MaybeLight>& values, platform::Vec3 fallback, const auto& forNeighbours) {
    std::vector<std::size_t> gaps;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!values[i]) gaps.push_back(i);
    }
    std::vector<std::pair<std::size_t, platform::Vec3>> ring;
    do {
        ring.clear();
        std::erase_if(gaps, [&](std::size_t gap) {
            platform::Vec4 sum(0);
            forNeighbours(gap, [&](std::size_t other) {
                if (values[other]) sum += platform::Vec4(*values[other], 1);
            });
            if (sum.w > 0) ring.emplace_back(gap, platform::Vec3(sum) / sum.w);
            return sum.w > 0;
        });
        for (const auto& [index, value] : ring) values[index] = value;
    } while (!ring.empty());
    for (const std::size_t gap : gaps) values[gap] = fallback;
}

/// The same on a grid in which x varies fastest.
inline void fillGridGaps(std::vector<MaybeLight>& values, glm::ivec3 counts, platform::Vec3 fallback) {
    fillGaps(values, fallback, [counts](std::size_t index, const auto& visit) {
        std::size_t stride = 1;
        for (int axis = 0; axis < 3; stride *= counts[axis++]) {
            const int place = int(index / stride) % counts[axis];
            if (place > 0) visit(index - stride);
            if (place + 1 < counts[axis]) visit(index + stride);
        }
    });
}

}  // namespace baking
