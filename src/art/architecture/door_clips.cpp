/*
 * Makes recipes for clips that move a whole leaf or drawer. Opening, closing and rattling share
 * one builder and differ in the curve that turns a share of the time, from 0 to 0.95, into a share
 * of the travel, where 0 is shut and 1 is open. Toppling has a pose of its own, and stillness has
 * none.
 */
#include "art/architecture/door_clips.h"

#include <fmt/format.h>

namespace art::clips {
namespace {

using namespace platform;

constexpr float clipShare = 0.95f, strike = 0.85f;

/// `openness` gives the share of the travel, for the share of the time.
ClipRecipe travelling(std::string_view verb, const Travel& travel, float (*openness)(float)) {
    // Copies `travel`, because the recipe can be run after the caller's reference has gone.
    const auto make = [travel, openness] {
        ClipData clip;
        clip.length = travel.seconds * clipShare;
        clip.pose("", [&](float time) {
            const float share = openness(time / travel.seconds);
            return Pose{{0, 0, travel.slide * share}, fromEuler({0, travel.yaw * share, 0})};
        });
        return clip;
    };
    return {fmt::format("leaf/{}_{:.1f}_{:.2f}_{:.2f}", verb, travel.yaw, travel.slide, travel.seconds), make};
}

/// Dies away within `during`, having come back to nothing `knocks` times.
float shiver(float time, float during, float knocks) {
    // Past `during` the share stays at 1, where the fading factor is 0. `abs` keeps the leaf on
    // the side it opens to, so it never swings through its frame.
    const float share = std::min(time / during, 1.0f);
    return std::abs(std::sin(share * knocks * pi)) * (1 - share * share);
}

}  // namespace

ClipRecipe opening(const Travel& travel) {
    return travelling("open", travel, [](float time) {
        // Half-way, at 0.475, `left` is 0.5 and the leaf is already 65 % open (1 - 0.354). At 0.95
        // it is fully open.
        const float left = 1 - glm::smoothstep(0.0f, clipShare, time);
        return 1 - left * std::sqrt(left);
    });
}

ClipRecipe closing(const Travel& travel) {
    return travelling("close", travel, [](float time) {
        if (time >= strike) return 0.006f * shiver(time - strike, clipShare - strike, 1);
        // Takes only the first three quarters of the smooth step, so the leaf still has speed when
        // it strikes. Dividing by the step's value there, 0.844, makes it arrive at exactly 0.
        return 1 - glm::smoothstep(0.0f, 1.0f, 0.75f * time / strike) / glm::smoothstep(0.0f, 1.0f, 0.75f);
    });
}

ClipRecipe rattling(float yaw) {
    return travelling("rattle", {.yaw = std::copysign(0.9f, yaw), .seconds = 0.8f},
                      [](float time) { return shiver(time, clipShare, 5); });
}

ClipRecipe toppling() {
    return {"leaf/topple", [] {
                ClipData clip;
                clip.length = 0.6f;
                clip.pose("", [&](float time) {
                    // Squared time falls like a weight: 22.5 degrees at 0.3 s, 90 at 0.6 s. The
                    // rise of 0.08 keeps a leaf 0.14 thick, turned about its middle plane, from
                    // sinking into the floor.
                    const float fallen = std::pow(time / clip.length, 2.0f);
                    return Pose{{0, 0.08f * fallen, 0}, fromEuler({90 * fallen, 0, 0})};
                });
                return clip;
            }};
}

ClipRecipe stillness() {
    return {"leaf/still", [] { return ClipData{}; }};
}

}  // namespace art::clips
