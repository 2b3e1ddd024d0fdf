#include <fmt/format.h>

#include <vector>

#include "program/run.h"

using namespace autoplay;

namespace {

/// In the order of Outcome.
constexpr std::string_view outcomes[] = {"escaped-door", "escaped-car", "game-over", "time-up", "stuck"};

}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> options;
    try {
        options = parseOptions(std::vector<std::string_view>(argv + 1, argv + argc));
        const Result result = play(*options);
        const std::string ending = result.ending ? fmt::format("ending={} ", result.ending) : "";
        fmt::print("outcome={} {}day={} game_seconds={} faults={} state={:016x}\n", outcomes[int(result.outcome)],
                   ending, result.day, result.gameSeconds, result.faults, result.state);
        return result.faults == 0 && result.outcome != Outcome::stuck ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "autoplay: {}\n{}", error.what(), options ? "" : usage);
        return options ? 1 : 2;
    }
}
