#pragma once

#include "art/kit/prop.h"

/// The small change of lock making. All of it faces +z.
namespace art::locks {

/// A rivet's or nail's head, standing on z = 0.
void rivet(const Shape& shape, Vec2 at, float radius = 0.035f);
/// A plate from z = 0 to `size.z`, with a rivet in each corner.
void rivetedPlate(const Shape& shape, Vec3 size);
/// A round boss from z = 0 to `depth`.
void boss(const Shape& shape, float radius, float depth, int sides = 10);
/// A black keyhole about the origin.
void keyholeMark(const Shape& shape, float height);
/// Links that sag from point to point.
void chain(const Shape& shape, Vec3 from, Vec3 to, float sag);
/// `shape` in a bulb's coloured glass, lit from within.
Shape lit(const Shape& shape, Color colour);

inline constexpr Color lockedRed = rgb(0xf01810), openGreen = rgb(0x20ff30);

}  // namespace art::locks
