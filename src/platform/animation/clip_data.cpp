/*
 * Builds a clip's tracks by sampling functions of time. The samples cover the length that the clip
 * has at the call, so length must be set before move, turn, resize or pose.
 */
#include "platform/animation/clip_data.h"

#include <algorithm>

namespace platform {

namespace {

template <class T>
std::vector<T> sampleEvenly(float length, const std::function<T(float)>& valueAt) {
    // Rounding up keeps the samples at most 1/40 second apart: 0.51 seconds give 21 intervals and
    // so 22 samples, with one at each end.
    const int intervals = std::max(1, int(std::ceil(length * ClipData::samplesPerSecond)));
    std::vector<T> samples;
    for (int i = 0; i <= intervals; ++i) samples.push_back(valueAt(length * float(i) / float(intervals)));
    // Samples that are all equal shrink to one, which plays back as a constant.
    if (std::ranges::count(samples, samples.front()) == std::ssize(samples)) samples.resize(1);
    return samples;
}

}  // namespace

ClipTrack& ClipData::track(std::string_view target) {
    const auto found = std::ranges::find(tracks, target, &ClipTrack::target);
    // The reference holds only until another track is added, which may move the vector's elements.
    return found != tracks.end() ? *found : tracks.emplace_back(ClipTrack{std::string(target)});
}

ClipData& ClipData::move(std::string_view target, const std::function<Vec3(float)>& position) {
    track(target).positions = sampleEvenly(length, position);
    return *this;
}

ClipData& ClipData::turn(std::string_view target, const std::function<Quat(float)>& rotation) {
    track(target).rotations = sampleEvenly(length, rotation);
    return *this;
}

ClipData& ClipData::resize(std::string_view target, const std::function<Vec3(float)>& scale) {
    track(target).scales = sampleEvenly(length, scale);
    return *this;
}

ClipData& ClipData::pose(std::string_view target, const std::function<Pose(float)>& pose) {
    move(target, [&](float time) { return pose(time).position; });
    return turn(target, [&](float time) { return pose(time).rotation; });
}

}  // namespace platform
