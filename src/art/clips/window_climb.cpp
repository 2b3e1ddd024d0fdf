/*
 * Makes the recipes for the climbs out and in and for the sash above them. Both climbs run along
 * one path of eye positions and head turns, which a yaw of 180 or 0 degrees points out of the room
 * or into it. The sash is fully up from 0.45 s to 1.8 s, so a climb started with it must be clear
 * by then.
 */
#include "art/clips/window_climb.h"

#include <glm/gtx/spline.hpp>

namespace art::clips {
namespace {

using namespace platform;

constexpr float eyeHeight = 2.52f, sashTravel = 1.25f;

/// A smooth way through points that are evenly spaced in time.
Vec3 along(const std::vector<Vec3>& points, float share) {
    // The index stops at the last stretch, so a share of 1 stays in range: nine points give index
    // 7 and fraction 1, the last point itself.
    const int last = int(points.size()) - 1, index = std::min(int(share * float(last)), last - 1);
    const auto at = [&](int offset) { return points[std::size_t(std::clamp(index + offset, 0, last))]; };
    return glm::catmullRom(at(-1), at(0), at(1), at(2), share * float(last) - float(index));
}

/// He steps up, ducks under the sash with a knee on the sill, drops and straightens.
ClipData climb(float seconds, float yaw, float sill, float reach) {
    const std::vector<Vec3> places{{0, eyeHeight, -reach},         {0, eyeHeight + 0.05f, -0.7f * reach},
                                   {0.08f, sill + 0.85f, -0.8f},   {0.15f, sill + 0.7f, -0.25f},
                                   {0.05f, sill + 0.68f, 0.35f},   {-0.1f, sill + 0.55f, 0.6f * reach},
                                   {-0.05f, 1.75f, 0.92f * reach}, {0, 2.25f, reach},
                                   {0, eyeHeight, reach}};
    // One turn for each place, in the same order, which keeps the head in step with the path.
    const std::vector<Vec3> turns{{0, 0, 0},   {-8, 0, 0},   {16, 4, -4}, {30, 8, -11}, {24, -3, 7},
                                  {34, -6, 5}, {26, -2, -3}, {8, 0, -1},  {0, 0, 0}};
    const Pose heading{.rotation = fromEuler({0, yaw, 0})};
    ClipData clip{.length = seconds};
    return clip.pose("", [&](float time) {
        return heading * Pose{along(places, time / seconds), fromEuler(along(turns, time / seconds))};
    });
}

ClipData slideSash() {
    ClipData clip{.length = 2.1f};
    clip.events.push_back({0.01f, std::string(sashGripped)});
    return clip.move(sashName, [&](float time) {
        // It falls ever faster: at 1.95 s `fallen` is 0.5, and the sash still has three quarters
        // of its height.
        const float fallen = glm::clamp((time - 1.8f) / (clip.length - 1.8f), 0.0f, 1.0f);
        return axis::up * sashTravel * (glm::smoothstep(0.0f, 0.45f, time) - fallen * fallen);
    });
}

}  // namespace

ClipRecipe sashUpAndDown() {
    return {"window/sash", slideSash};
}

ClipRecipe climbOut(float sill, float reach) {
    return {"window/climb_out", [=] { return climb(2.1f, 180, sill, reach); }};
}

ClipRecipe climbIn(float sill, float reach) {
    return {"window/climb_in", [=] { return climb(1.75f, 0, sill, reach); }};
}

}  // namespace art::clips
