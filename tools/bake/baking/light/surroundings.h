#pragma once

#include <functional>
#include <vector>

#include "baking/light/geometry.h"
#include "platform/assets/light_data.h"

namespace baking {

/// The pieces of a cell, made and merged.
struct CellModel {
    MeshData drawn;
    MeshData fixed;    ///< what blocks light and stays where it is
    MeshData movable;  ///< what blocks light but may be moved away in play
};

/// A triangle that blocks and bounces light.
struct Caster {
    Corners corners{};
    Vec3 albedo{0};
    std::uint16_t twoSided = false, movable = false;  ///< wide enough to leave no padding
};

/// The mean linear colour of a texture.
using AlbedoOf = std::function<Vec3(const platform::TextureRecipe&)>;

/// All that decides how much light reaches a place in one cell.
struct Surroundings {
    std::vector<Caster> casters;
    std::vector<platform::BakedLight> lamps;
    Vec3 ambient{0};
    platform::Sky sky;

    /// Adds the opaque triangles of a cell.
    void add(const CellModel& model, const AlbedoOf& albedoOf);
    /// Closes an opening to a cell that is left out, so that the sky does not shine in through it.
    void plug(const Bounds& opening);
    void transfer(auto& archive) { archive(casters, lamps, ambient, sky); }
};

}  // namespace baking
