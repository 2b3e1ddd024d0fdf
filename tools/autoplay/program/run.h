#pragma once

#include "program/options.h"
#include "program/watch.h"

namespace autoplay {

/// A run of trips that holds on to memory ends stuck.
enum class Outcome { escapedDoor, escapedCar, gameOver, timeUp, stuck, tripsMade };

struct Result {
    Outcome outcome = Outcome::stuck;
    int ending = 0;  ///< 1 or 2, for the door's two endings: the second follows the teddy laid in the cradle
    int day = 1, gameSeconds = 0;
    std::size_t faults = 0;
    std::uint64_t state = 0;  ///< a digest of the house as it was left
    /// For the careless player: what he did, and the game seconds played in the house at each difficulty.
    std::optional<Tally> tally;
    std::map<std::string, int> secondsBySetting;
    /// For the trips: the memory held after the fifth and after the last, in bytes.
    struct Memory {
        long residentAfterFifth = 0, residentAfterLast = 0, inUseAfterFifth = 0, inUseAfterLast = 0;
    };
    std::optional<Memory> memory;
};

/// From the first morning to the menu, or until the time is up or the player is stuck.
Result play(const Options& options);

}  // namespace autoplay
