#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/assets/recipe.h"
#include "platform/core/math.h"

namespace platform {

/// What a clip does to one object's local transform. Each list holds samples spread evenly from the clip's first
/// moment to its last, blended linearly; one sample is a constant, and none leaves that part alone.
struct ClipTrack {
    std::string target;  ///< the name of a descendant, such as a joint; empty for the animated object itself
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    std::vector<Vec3> scales;

    void transfer(auto& archive) { archive(target, positions, rotations, scales); }
};

struct ClipEvent {
    float time = 0;
    std::string name;

    void transfer(auto& archive) { archive(time, name); }
};

struct ClipData {
    static constexpr std::string_view kind = "clip";
    static constexpr float samplesPerSecond = 40;

    float length = 1;  ///< seconds
    bool loops = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;

    /// These sample a function of the time in seconds into the track of `target`.
    ClipData& move(std::string_view target, const std::function<Vec3(float)>& position);
    ClipData& turn(std::string_view target, const std::function<Quat(float)>& rotation);
    ClipData& resize(std::string_view target, const std::function<Vec3(float)>& scale);
    ClipData& pose(std::string_view target, const std::function<Pose(float)>& pose);

    /// The track of `target`, added if there is none.
    ClipTrack& track(std::string_view target);
    void transfer(auto& archive) { archive(length, loops, tracks, events); }
};

using ClipRecipe = Recipe<ClipData>;
using Clip = Asset<ClipData>;

}  // namespace platform
