#pragma once

#include <source_location>
#include <string>

#include "art/materials/materials.h"
#include "art/paint/wear.h"

/// What the files that paint the materials have in common. Nothing else includes this.
namespace art::materials {

using namespace paint;
using platform::Blending;
using platform::Random;

inline constexpr Size large{512, 512}, small{256, 256};

struct Finish {
    Size size = large;
    float tileSize = 1;
    float shine = 0;
    Blending blending = Blending::opaque;
    bool twoSided = false;
};

/// A material whose texture `painter` paints, from noise that is seeded by `name`.
Material define(const std::string& name, const Finish& finish, std::function<Canvas(const Noise&)> painter,
                std::source_location where = std::source_location::current());

/// A wave from 0 up to 1 and back, once for each unit of `phase`.
inline float wave(float phase) {
    return 0.5f - 0.5f * std::cos(phase * 2 * platform::pi);
}

/// How far `value` is from the nearest whole number.
inline float offWhole(float value) {
    return std::abs(value - std::round(value));
}

}  // namespace art::materials
