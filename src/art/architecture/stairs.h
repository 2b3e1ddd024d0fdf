#pragma once

#include "art/kit/shape.h"

namespace art {

/// How much trouble the carpenter took.
enum class Joinery { turned, plain, rough };

/// As seen when climbing.
enum class Side { left, right };

enum class Underside {
    open,
    screened,  ///< panelled down to the floor on the side of the rail
    solid,     ///< and under its head too
};

struct FlightStyle {
    float width, rise, run;
    Side rail;  ///< the other side lies against a wall
    Underside underside;
    Joinery joinery;
    float plinth = 0;  ///< how far below its foot the floor lies
};

inline constexpr float railHeight = 1.6f;

/// A flight that climbs from the origin toward +z, its nosings on the straight line to {0, rise, run}. The topmost
/// riser is left to the edge of the floor that it arrives at.
void buildFlight(const Shape& shape, const FlightStyle& style);

/// A handrail on balusters, with a post at each of the points on the floor.
void buildRailing(const Shape& shape, const Path& corners, Joinery joinery);

void buildHalfLanding(const Shape& shape, const Bounds& slab);

}  // namespace art
