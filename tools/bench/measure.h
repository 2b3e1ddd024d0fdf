#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/math.h"

namespace bench {

/// One frame of the walk: simulated, drawn with the interface, and finished by the driver.
struct FrameCost {
    platform::Pose eyes;
    double ms;
    double floorMs;  ///< of the yardstick that was drawn nearest in time
    /// Processor time, which other programs hardly change: of all threads, and of the one that feeds the driver.
    double cpuMs, serialMs, floorCpuMs;
    std::size_t triangles, calls;
};

struct Measurements {
    double loadMs = 0;  ///< from nothing to the first finished frame of the house
    double simMs = 0;   ///< processor time for a frame that is not drawn, on average
    double peakMb = 0;
    std::vector<FrameCost> frames;
    bool faultless = true;  ///< no script faulted
};

/// Starts a game, offscreen at 1280×720 and at the graphics quality `qualityLevel` (0, 1 or 2). Once the morning is
/// over the player paces his room by touches and Vorma goes her rounds, while the view walks the whole house with its
/// doors open and at last walks up to her. The view goes by itself so that no lock, trap or capture can cut the walk
/// short.
Measurements measure(int qualityLevel);

}  // namespace bench
