#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <vector>

#include "art/sculpt/clay.h"

/// Poses as an animator sets them: structs of floats alone, so that they blend number by number.
namespace art::figures {

template <class Pose>
struct Keyframe {
    float time;
    Pose pose;
};

template <class Pose>
Pose blendNumbers(const Pose& from, const Pose& to, float share) {
    using Numbers = std::array<float, sizeof(Pose) / sizeof(float)>;
    auto numbers = std::bit_cast<Numbers>(from);
    std::ranges::transform(numbers, std::bit_cast<Numbers>(to), numbers.begin(),
                           [share](float a, float b) { return glm::mix(a, b, share); });
    return std::bit_cast<Pose>(numbers);
}

/// Passes smoothly through the keys without overshooting them, and holds the first and the last. Each number comes
/// to rest at a key where it turns round, and runs on through one where it does not.
template <class Pose>
std::function<Pose(float)> passThrough(std::vector<Keyframe<Pose>> keys) {
    using Numbers = std::array<float, sizeof(Pose) / sizeof(float)>;
    // The rate of each number at a key: none where it turns round, and at both ends.
    const auto slopesAt = [](const std::vector<Keyframe<Pose>>& keys, std::size_t key) {
        Numbers slopes{};
        if (key == 0 || key + 1 == keys.size()) return slopes;
        const auto before = std::bit_cast<Numbers>(keys[key - 1].pose), here = std::bit_cast<Numbers>(keys[key].pose),
                   after = std::bit_cast<Numbers>(keys[key + 1].pose);
        for (std::size_t i = 0; i < slopes.size(); ++i) {
            const float in = (here[i] - before[i]) / (keys[key].time - keys[key - 1].time);
            const float out = (after[i] - here[i]) / (keys[key + 1].time - keys[key].time);
            if (in * out > 0) slopes[i] = 2 * in * out / (in + out);
        }
        return slopes;
    };
    return [keys = std::move(keys), slopesAt](float seconds) {
        const std::size_t next = std::ranges::upper_bound(keys, seconds, {}, &Keyframe<Pose>::time) - keys.begin();
        if (next == 0) return keys.front().pose;
        if (next == keys.size()) return keys.back().pose;
        const float span = keys[next].time - keys[next - 1].time, t = (seconds - keys[next - 1].time) / span;
        auto numbers =
            std::bit_cast<Numbers>(blendNumbers(keys[next - 1].pose, keys[next].pose, sculpt::ramp(0, 1, t)));
        const Numbers leaving = slopesAt(keys, next - 1), arriving = slopesAt(keys, next);
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            numbers[i] += span * t * (1 - t) * (leaving[i] * (1 - t) - arriving[i] * t);
        }
        return std::bit_cast<Pose>(numbers);
    };
}

}  // namespace art::figures
