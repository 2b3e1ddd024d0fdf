/*
 * Turns the command line into one run of the game and sums that run up in a line of key=value
 * pairs. The arguments become Options, play makes a Result from them, and countsOf writes the tail
 * of the line from whichever optional parts the Result holds.
 */
#include <fmt/format.h>

#include <vector>

#include "program/run.h"

using namespace autoplay;

namespace {

/// In the order of Outcome.
constexpr std::string_view outcomes[] = {"escaped-door", "escaped-car", "game-over", "time-up", "stuck", "trips-made"};

/// What the careless player did, and where the memory stood, for the end of the line.
std::string countsOf(const Result& result) {
    std::string counts;
    if (const auto& tally = result.tally) {
        counts += fmt::format(
            " captures={} trips={} presses={} drops={} shots={} hides={} crouches={} pauses={} "
            "chords={} walks={}",
            tally->captures, tally->trips, tally->presses, tally->drops, tally->shots, tally->hides, tally->crouches,
            tally->pauses, tally->chords, tally->walks);
    }
    for (const auto& [setting, seconds] : result.secondsBySetting) counts += fmt::format(" {}={}", setting, seconds);
    // Growth is taken in bytes before the division, so it can differ from the figures beside it:
    // 1535 and 2048 bytes print as 1..2, with a growth of 0.
    if (const auto& memory = result.memory) {
        counts += fmt::format(" resident_kb={}..{} in_use_kb={}..{} growth_kb={}", memory->residentAfterFifth / 1024,
                              memory->residentAfterLast / 1024, memory->inUseAfterFifth / 1024,
                              memory->inUseAfterLast / 1024, (memory->inUseAfterLast - memory->inUseAfterFifth) / 1024);
    }
    return counts;
}

}  // namespace

int main(int argc, char** argv) {
    // Declared outside the try so that the handler can tell a bad command line, which leaves it
    // empty, from a run that threw: the first prints the usage and exits with 2, the second exits
    // with 1.
    std::optional<Options> options;
    try {
        options = parseOptions(std::vector<std::string_view>(argv + 1, argv + argc));
        const Result result = play(*options);
        const std::string ending = result.ending ? fmt::format("ending={} ", result.ending) : "";
        fmt::print("outcome={} {}day={} game_seconds={} faults={} state={:016x}{}\n", outcomes[int(result.outcome)],
                   ending, result.day, result.gameSeconds, result.faults, result.state, countsOf(result));
        return result.faults == 0 && result.outcome != Outcome::stuck ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "autoplay: {}\n{}", error.what(), options ? "" : usage);
        return options ? 1 : 2;
    }
}
