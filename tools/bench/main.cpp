#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string_view>

#include "bench/measure.h"

namespace {

using bench::FrameCost;

/// The value that `share` of the frames stay within.
template <class Value>
Value percentile(std::vector<FrameCost> frames, Value FrameCost::*field, double share) {
    const auto chosen = frames.begin() + std::lround(share * double(frames.size() - 1));
    std::ranges::nth_element(frames, chosen, {}, field);
    return (*chosen).*field;
}

void printFrames(const std::vector<FrameCost>& frames) {
    for (const auto& [eyes, ms, floorMs, cpuMs, serialMs, floorCpuMs, triangles, calls] : frames) {
        const platform::Vec3 at = eyes.position, ahead = eyes.rotation * platform::axis::forward;
        fmt::print("ms={:.2f} floor_ms={:.2f} cpu_ms={:.2f} serial_ms={:.2f} floor_cpu_ms={:.2f} ", ms, floorMs, cpuMs,
                   serialMs, floorCpuMs);
        fmt::print("triangles={} calls={} at={:.1f},{:.1f},{:.1f} yaw={:.0f}\n", triangles, calls, at.x, at.y, at.z,
                   glm::degrees(std::atan2(ahead.x, ahead.z)));
    }
}

void printSummary(const bench::Measurements& found) {
    fmt::print("frame_ms_median={:.2f}\n", percentile(found.frames, &FrameCost::ms, 0.5));
    fmt::print("frame_ms_p99={:.2f}\n", percentile(found.frames, &FrameCost::ms, 0.99));
    fmt::print("floor_ms={:.2f}\n", percentile(found.frames, &FrameCost::floorMs, 0.5));
    fmt::print("sim_ms={:.3f}\n", found.simMs);
    fmt::print("load_ms={:.0f}\n", found.loadMs);
    fmt::print("peak_mb={:.0f}\n", found.peakMb);
}

}  // namespace

int main(int argc, char** argv) {
    const bool listsFrames = argc == 2 && std::string_view(argv[1]) == "--frames";
    if (argc > 1 && !listsFrames) {
        fmt::print(stderr, "usage: bench [--frames]   (what the house costs; --frames first lists every frame)\n");
        return 2;
    }
    try {
        const bench::Measurements found = bench::measure();
        if (listsFrames) printFrames(found.frames);
        printSummary(found);
        return found.faultless ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
