/*
 * Reads the command line into Options from left to right. Choices go through indexAmong and
 * numbers through numberIn; both throw on a bad value, as parseOptions does on an unknown option,
 * so it returns only when every argument has been understood. Options that are not named keep
 * their defaults.
 */
#include "program/options.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "platform/core/errors.h"

namespace autoplay {
namespace {

using platform::FatalError;

/// In the order of their enums.
constexpr std::string_view routes[] = {"door", "car", "idle", "monkey"};
constexpr std::string_view difficulties[] = {"normal", "easy", "hard", "extreme", "practice"};

int indexAmong(std::span<const std::string_view> words, std::string_view word) {
    const auto found = std::ranges::find(words, word);
    if (found == words.end()) throw FatalError(fmt::format("unknown choice '{}'", word));
    // Callers cast this place to an enum, so the order of the words matters: "car" gives 1, which
    // is Route::car.
    return int(found - words.begin());
}

int numberIn(std::string_view digits, int least, int most = std::numeric_limits<int>::max()) {
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops at the first character that does not fit, so the end is checked too: "12x"
    // reads as 12 but is refused. Empty text and numbers too big for an int set the error.
    if (error == std::errc{} && end == digits.data() + digits.size() && number >= least && number <= most)
        return number;
    throw FatalError(fmt::format("'{}' is not a number from {} to {}", digits, least, most));
}

}  // namespace

Options parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Moves `i` on to the value, so that the loop does not take it for the next option.
        const auto value = [&] {
            if (++i == arguments.size()) throw FatalError(fmt::format("{} needs a value", option));
            return arguments[i];
        };
        // clang-format off
        if      (option == "--route")       options.route = Route(indexAmong(routes, value()));
        else if (option == "--difficulty")  options.difficulty = common::Difficulty(indexAmong(difficulties, value()));
        else if (option == "--layout")      options.layout = numberIn(value(), 1, 5);
        else if (option == "--seed")        options.seed = numberIn(value(), 0);
        else if (option == "--extra-locks") options.extraLocks = true;
        else if (option == "--nightmare")   options.nightmare = true;
        else if (option == "--teddy")       options.teddy = true;
        else if (option == "--frame-rate")  options.frameRate = numberIn(value(), 10, 1000);
        else if (option == "--minutes")     options.minutes = numberIn(value(), 1);
        else if (option == "--film")        options.film = value();
        else if (option == "--trips")       options.trips = numberIn(value(), 6);
        else throw FatalError(fmt::format("unknown option '{}'", option));
        // clang-format on
    }
    return options;
}

}  // namespace autoplay
