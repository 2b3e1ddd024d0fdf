#pragma once

#include "art/kit/shape.h"

/// Each piece is made for an opening of `size` whose sill is centred on the origin, in a wall that faces +z.
namespace art {

/// Glazing bars deep in the recess, and the planks that are nailed across it.
void buildBoardedWindow(const Shape& shape, Vec2 size, float depth);
/// Dirty glass with the night behind it, which closes the recess.
void buildMoonlitGlass(const Shape& shape, Vec2 size, float depth);
/// A window as it looks from outside: on the face of the wall, with nothing behind it.
void buildBlindWindow(const Shape& shape, Vec2 size);

}  // namespace art
