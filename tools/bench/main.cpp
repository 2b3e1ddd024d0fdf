/*
 * Measures what drawing costs and prints it as lines of key=value. Options are read first, then
 * bench::measure does the work, and the printing functions only pick and format its numbers.
 * Results go to standard output and complaints to standard error, so the results can be piped on.
 * The exit code is 2 for bad options, 1 for a failed or faulty measurement and 0 otherwise.
 */
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "bench/measure.h"

namespace {

using bench::FrameCost;

/// The value that `share` of the frames stay within.
template <class Value>
Value percentile(std::vector<FrameCost> frames, Value FrameCost::*field, double share) {
    // Needs at least one frame. Of 200 frames, a share of 0.99 gives 0.99 * 199 = 197.01, so index
    // 197, the 198th smallest. The result is always a value that was measured, never a blend of
    // two.
    const auto chosen = frames.begin() + std::lround(share * double(frames.size() - 1));
    // Puts just the chosen frame in its sorted place, which is cheaper than a full sort. It
    // reorders the frames, which is why they are taken by value.
    std::ranges::nth_element(frames, chosen, {}, field);
    return (*chosen).*field;
}

void printFrames(const std::vector<FrameCost>& frames) {
    // The names are bound by position, so they must follow the order of the fields in FrameCost.
    for (const auto& [eyes, ms, floorMs, cpuMs, serialMs, floorCpuMs, triangles, calls] : frames) {
        // Yaw is worked out from the direction of view: 0 degrees along +z and 90 along +x.
        const platform::Vec3 at = eyes.position, ahead = eyes.rotation * platform::axis::forward;
        fmt::print("ms={:.2f} floor_ms={:.2f} cpu_ms={:.2f} serial_ms={:.2f} floor_cpu_ms={:.2f} ", ms, floorMs, cpuMs,
                   serialMs, floorCpuMs);
        fmt::print("triangles={} calls={} at={:.1f},{:.1f},{:.1f} yaw={:.0f}\n", triangles, calls, at.x, at.y, at.z,
                   glm::degrees(std::atan2(ahead.x, ahead.z)));
    }
}

// Each percentile ranks the frames anew by its own field, so the median frame time and the median
// floor may come from different frames.
void printSummary(const bench::Measurements& found) {
    fmt::print("frame_ms_median={:.2f}\n", percentile(found.frames, &FrameCost::ms, 0.5));
    fmt::print("frame_ms_p99={:.2f}\n", percentile(found.frames, &FrameCost::ms, 0.99));
    fmt::print("floor_ms={:.2f}\n", percentile(found.frames, &FrameCost::floorMs, 0.5));
    fmt::print("sim_ms={:.3f}\n", found.simMs);
    fmt::print("load_ms={:.0f}\n", found.loadMs);
    fmt::print("peak_mb={:.0f}\n", found.peakMb);
}

constexpr const char* usage =
    "usage: bench [--frames] [--quality N]\n"
    "  what the house costs to draw; --frames first lists every frame,\n"
    "  --quality draws at graphics quality N: 0 (low), 1 (medium, as when left out) or 2 (high)\n";

struct Options {
    bool listsFrames = false;
    int qualityLevel = 1;
};

/// None, after saying why, when the words are not ones that bench takes.
std::optional<Options> read(std::span<char* const> words) {
    Options options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word == "--frames") {
            options.listsFrames = true;
        } else if (word == "--quality") {
            // A missing value becomes an empty text, which the check below refuses like any other
            // wrong level. Otherwise i moves on, so that the value is not read as an option.
            const std::string_view level = i + 1 < words.size() ? words[++i] : "";
            if (level != "0" && level != "1" && level != "2") {
                fmt::print(stderr, "bench: --quality takes 0, 1 or 2, not \"{}\"\n", level);
                return std::nullopt;
            }
            // The check has left a single digit, so "2" gives '2' - '0' = 2.
            options.qualityLevel = level[0] - '0';
        } else {
            fmt::print(stderr, "bench: unknown option \"{}\"\n", word);
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    // Leaves out the program's name.
    const std::optional<Options> options = read({argv + 1, std::size_t(argc - 1)});
    if (!options) {
        fmt::print(stderr, "{}", usage);
        return 2;
    }
    try {
        const bench::Measurements found = bench::measure(options->qualityLevel);
        // The frames come before the summary, in the order in which they were measured, since
        // percentile works on copies.
        if (options->listsFrames) printFrames(found.frames);
        fmt::print("quality={}\n", options->qualityLevel);
        printSummary(found);
        // The numbers are printed even when the measurement was not faultless, and only the exit
        // code tells.
        return found.faultless ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
