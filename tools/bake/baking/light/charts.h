#pragma once

#include <span>
#include <vector>

#include "baking/light/geometry.h"
#include "baking/light/quality.h"

namespace baking {

/// Faces that lie nearly in one plane and share a rectangle of the light map. The middles of its outermost texels lie
/// on the outline, so two charts that meet agree along their edge.
struct Chart {
    std::vector<std::size_t> faces;
    Vec3 along{0}, across{0};  ///< the axes of the projection
    Vec2 low{0}, extent{0};    ///< what the faces cover on those axes, in units
    glm::ivec2 texels{0};      ///< at least two each way
    glm::ivec2 corner{0};      ///< of the first texel in the atlas

    /// In texels from the middle of the first.
    Vec2 project(Vec3 point) const {
        return (Vec2(glm::dot(point, along), glm::dot(point, across)) - low) / extent * Vec2(texels - 1);
    }
};

/// The layout of a light map. Each chart has a border one texel wide, and a white square lies in the first corner.
struct Atlas {
    static constexpr int whiteSquare = 4;

    glm::ivec2 size{whiteSquare};
    std::vector<Chart> charts;

    Vec2 whiteUv() const { return whiteSquare / 2.0f / Vec2(size); }
    Vec2 uvOf(const Chart& chart, Vec3 point) const {
        return (Vec2(chart.corner) + chart.project(point) + 0.5f) / Vec2(size);
    }
};

/// Charts the faces that are too large to be lit at their corners alone.
Atlas layOutCharts(std::span<const Face> faces, const Quality& quality);

}  // namespace baking
