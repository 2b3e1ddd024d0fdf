#pragma once

#include "program/options.h"

namespace autoplay {

enum class Outcome { escapedDoor, escapedCar, gameOver, timeUp, stuck };

struct Result {
    Outcome outcome = Outcome::stuck;
    int ending = 0;  ///< 1 or 2, for the door's two endings: the second follows the teddy laid in the cradle
    int day = 1, gameSeconds = 0;
    std::size_t faults = 0;
    std::uint64_t state = 0;  ///< a digest of the house as it was left
};

/// From the first morning to the menu, or until the time is up or the player is stuck.
Result play(const Options& options);

}  // namespace autoplay
