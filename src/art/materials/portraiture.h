#pragma once

#include "art/materials/define.h"

namespace art::materials {

enum class Hair { receding, parted, plaited, veiled };

/// Someone who sat for a picture.
struct Sitter {
    Color skin, hairColor, clothes;
    Hair hair = Hair::parted;
    float age = 0.5f;  ///< 0 is a round-faced child, 1 is gaunt
    bool bearded = false;
};

/// Paints a figure lit from the left. The pen's origin is between the eyes and its unit half the head's height; the
/// body goes down to `hem`.
void drawSitter(const Pen& pen, const Noise& noise, const Sitter& sitter, float hem);
/// Scores out the face that the same pen drew.
void scratchOutFace(const Pen& pen, Random& random);

}  // namespace art::materials
