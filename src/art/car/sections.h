#pragma once

#include "art/car/saloon.h"
#include "art/materials/coachwork.h"
#include "art/materials/materials.h"

/// What the files that model the car have in common.
namespace art::car {

inline Shape painted(const Shape& shape) {
    return shape.with(materials::carPaint(), rgb(0x7fa8a0));
}
inline Shape ivory(const Shape& shape) {
    return shape.with(materials::carPaint(), rgb(0xe6dcc0));
}
inline Shape chromed(const Shape& shape) {
    return shape.with(materials::steel(), rgb(0xf0f0e8));
}
inline Shape blackened(const Shape& shape) {
    return shape.with(materials::rubber());
}
inline Shape upholstered(const Shape& shape) {
    return shape.with(materials::leather(), rgb(0xd07868));
}
inline Shape plastic(const Shape& shape, std::uint32_t color) {
    return shape.with(materials::plain(), rgb(color));
}

void buildCabin(const Shape& shape);
/// The lining of a door on the right, between two values of z.
void buildDoorCard(const Shape& shape, float from, float to);
void buildEngineBay(const Shape& shape);

}  // namespace art::car
