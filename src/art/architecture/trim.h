#pragma once

#include "art/kit/shape.h"

/// The woodwork of a room. Each is made in the material of the pen that it is given.
namespace art {

inline constexpr float dadoHeight = 1.55f;

/// Mouldings along the face of a wall, which lies to the left of the path. The path runs at the height of the floor,
/// of the dado and of the ceiling.
void buildSkirting(const Shape& wood, const Path& path);
void buildDadoRail(const Shape& wood, const Path& path);
void buildCornice(const Shape& wood, const Path& path);

/// Frames round an opening of `size` whose sill is centred on the origin, on a wall that faces +z.
void buildDoorCasing(const Shape& wood, Vec2 size);
void buildWindowCasing(const Shape& wood, Vec2 size);
/// Rough battens round a crawl hole.
void buildHoleBattens(const Shape& wood, Vec2 size);
/// A door casing with brackets that round off its upper corners; they reach `depth` into the wall.
void buildArchCasing(const Shape& wood, Vec2 size, float depth);

/// Split boards that hang into a hole broken through a wall. They leave its middle free to walk through.
void buildSplinters(const Shape& wood, Vec2 size);

}  // namespace art
