#pragma once

#include <source_location>
#include <string>

#include "art/kit/shape.h"

namespace art {

/// A light for the bake, at the flame or filament of a lamp.
struct PropLight {
    Vec3 position{0};
    Vec3 color{1};        ///< linear colour times strength
    float radius = 0.1f;  ///< of the glowing body: the larger, the softer the shadows
    Vec3 direction = platform::axis::down;
    float coneDegrees = 360;  ///< the full angle about `direction`
};

/// A thing to put in a room. Making one is cheap: only the bake runs `build`, and the rest is what the game needs
/// without it. The origin is on the floor in the middle of the footprint, and the front looks toward +z. What hangs on
/// a wall has its origin on the wall, and what hangs from a ceiling has it on the ceiling.
struct Prop {
    std::function<void(Shape&)> build{};
    Vec3 size{0};
    std::vector<Bounds> solids{};  ///< what stops bodies and rays; none for clutter
    std::vector<PropLight> lights{};

    /// This with `other` placed on or beside it. The size stays this one's.
    [[nodiscard]] Prop with(const Prop& other, Vec3 at = Vec3(0), float yaw = 0) const;
    /// Turned about the origin by Euler degrees, then moved: a chair on its back, a ladder that leans. Solids grow to
    /// stay square to the axes.
    [[nodiscard]] Prop moved(Vec3 offset, Vec3 turn = Vec3(0)) const;
    [[nodiscard]] Prop scaled(float factor) const;
    /// Without solids, so that it is in nobody's way.
    [[nodiscard]] Prop passable() const;
};

/// A box of `size` that stands on `base`.
inline Bounds standing(Vec3 size, Vec3 base = Vec3(0)) {
    return Bounds::around(base + Vec3(0, size.y / 2, 0), size);
}

/// A prop that collides as one box of its whole size.
inline Prop solidProp(Vec3 size, std::function<void(Shape&)> build) {
    return {std::move(build), size, {standing(size)}};
}

/// The mesh of something that moves, and so cannot be merged into a room. Its crevices are darkened in the vertex
/// colours. The name must be unique, and seeds its randomness.
platform::MeshRecipe model(std::string name, std::function<void(Shape&)> build,
                           std::source_location where = std::source_location::current());
inline platform::MeshRecipe model(std::string name, const Prop& prop,
                                  std::source_location where = std::source_location::current()) {
    return model(std::move(name), prop.build, where);
}

}  // namespace art
