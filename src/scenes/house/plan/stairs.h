#pragma once

#include "art/architecture/stairs.h"
#include "scenes/house/plan/rooms.h"

namespace scenes {

/// A straight flight, built with the room that it starts in.
struct Flight {
    RoomId room;
    Vec3 foot;  ///< the middle of the lower edge of its ramp
    Wall heading;
    art::FlightStyle style;

    Pose pose() const { return {foot, platform::fromEuler({0, yawToward(heading), 0})}; }
};

/// The platform at which a staircase turns.
struct HalfLanding {
    RoomId room;
    Bounds slab;
};

/// A level balustrade at the edge of a stairwell.
struct Railing {
    RoomId room;
    art::Path corners;
    art::Joinery joinery;
};

struct Stairs {
    std::vector<Flight> flights;
    std::vector<HalfLanding> halfLandings;
    std::vector<Railing> railings;
};

/// The front stairs and the back stairs. Both run from the cellar to the attic.
const Stairs& stairs();

}  // namespace scenes
