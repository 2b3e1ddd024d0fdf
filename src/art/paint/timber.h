#pragma once

#include "art/paint/canvas.h"
#include "art/paint/noise.h"

namespace art::paint {

/// A stack of sawn planks, each cut from its own place in a trunk, with growth rings, knots and fibres along u.
class Timber {
public:
    /// `rings` is how many would fit across the picture.
    Timber(const Noise& noise, float rings);

    /// How dark plank number `plank` is at `uv`, from 0 to 1. `middle` is the v of its centre line.
    float figure(int plank, Vec2 uv, float middle, float width) const;

private:
    Noise noise_;
    float rings_;
    Field sweep_, waver_, fibres_;
};

/// Boards laid side by side along u.
struct Boarding {
    int count = 8;
    Color light, dark;     ///< of the spring wood and of the rings
    float gap = 1.2f;      ///< pixels to either side of a joint
    float variety = 0.2f;  ///< how much the boards differ in brightness
    bool butted = false;   ///< each ends once in a tile
    int joists = 0;        ///< rows of nails
    float rings = 130;
};

/// Bare boards, still to be embossed, and what is needed to paint or wear them.
struct Boards {
    Canvas color;
    Field figure;  ///< the grain, from 0 to 1
    Field edge;    ///< pixels to the nearest joint
    Field height;
};

Boards layBoards(const Noise& noise, const Boarding& boarding);
/// The figure of one wide piece of wood with no joints.
Field woodFigure(const Noise& noise, int rings);

}  // namespace art::paint
