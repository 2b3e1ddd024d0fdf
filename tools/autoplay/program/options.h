#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "common/settings.h"

namespace autoplay {

enum class Route { door, car, idle, monkey };

struct Options {
    Route route = Route::door;
    common::Difficulty difficulty = common::Difficulty::practice;
    int layout = 1, seed = 1;
    bool extraLocks = false, nightmare = false;
    bool teddy = false;  ///< the door or the car, by way of the cradle
    int frameRate = 60, minutes = 30;
    int trips = 0;  ///< from the menu into the house and back, this many times, weighing the memory
    std::optional<std::filesystem::path> film;
};

inline constexpr std::string_view usage = R"(usage: autoplay [OPTION]...
Plays one run of the game by touches, with no window.

  --route door|car|idle|monkey   escape, stand in her way, or play carelessly (door)
  --difficulty practice|easy|normal|hard|extreme   (practice)
  --layout 1-5                   where the items lie (1)
  --seed N                       (1)
  --extra-locks, --nightmare     as in the menu
  --teddy                        lay the teddy in the nursery's cradle on the way
  --frame-rate N                 frames a game second, 10 to 1000 (60)
  --minutes N                    game time after which the run is given up (30)
  --film DIR                     save a picture each game second
  --trips N                      instead of a route: N trips from the menu into the house and
                                 back, and the memory held after the fifth and the last
)";

/// Throws a FatalError that says what is wrong with `arguments`.
Options parseOptions(std::span<const std::string_view> arguments);

}  // namespace autoplay
