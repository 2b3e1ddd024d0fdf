#pragma once

#include "art/kit/shape.h"

namespace art {

/// A shingled gable roof over walls of `size` (x and z) whose tops are centred on the origin. The ridge runs along z,
/// and the gables are made in the pen's material.
void buildHutRoof(const Shape& gables, Vec2 size);

/// The edge of a roof of that length over a wall that faces +z, with its gutter. The origin is on top of the wall.
void buildEaves(const Shape& shape, float length);

/// Flat stones along the top of a garden wall, which lies to the left of the path.
void buildCoping(const Shape& shape, const Path& path);

}  // namespace art
