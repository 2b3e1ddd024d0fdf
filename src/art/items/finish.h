#pragma once

#include "art/kit/prop.h"
#include "art/materials/materials.h"

/// What the item models have in common. For this folder's sources only.
namespace art::items {

inline constexpr std::uint32_t steel = 0xb9c0c6, gunmetal = 0x596069, brass = 0xe0b04a, black = 0x2b2a2a,
                               red = 0xc8281c, cream = 0xf0e6cc;

/// Pale, chipped and grimy; to be tinted.
Material handled();

/// With the faint light of its own by which an item is found in a dark corner.
inline Material sheen(Material material, float shine) {
    material.glow = Vec3(0.28f);
    material.shine = shine;
    material.tileSize = 1;
    return material;
}

inline Shape metal(const Shape& pen, std::uint32_t color) {
    return pen.with(sheen(handled(), 0.6f), rgb(color));
}
inline Shape matt(const Shape& pen, std::uint32_t color) {
    return pen.with(sheen(handled(), 0.1f), rgb(color));
}
inline Shape wood(const Shape& pen, std::uint32_t color) {
    return pen.with(sheen(materials::paleWood(), 0.2f), rgb(color));
}

/// Tipped forward at that height: what it draws along y lies along z, so outlines lie flat and lathes on their sides.
inline Shape lying(const Shape& pen, float height) {
    return pen.at({0, height, 0}, {90, 0, 0});
}
/// Its outlines are seen from the side, their x running along z.
inline Shape sideOn(const Shape& pen) {
    return pen.turned({0, -90, 0});
}
/// Its pictures face up, with their tops toward -z.
inline Shape faceUp(const Shape& pen, float height) {
    return pen.at({0, height, 0}, {-90, 0, 0});
}

}  // namespace art::items
