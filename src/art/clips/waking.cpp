/*
 * Builds the camera clips for waking up and for collapsing from short lists of keys. `performance`
 * picks the keys and the breathing for a way of waking, `wake` adds the pose he ends up standing
 * in, and `through` turns the keys into smooth motion, once for positions and once for angles.
 * `fall` uses the same spline, but its positions are offsets from the resting eye, where those of
 * `wake` are used as they stand.
 */
#include "art/clips/waking.h"

#include <fmt/format.h>

#include "art/clips/head.h"

namespace art::clips {
namespace {

using namespace platform;

// Times are in seconds and angles in degrees. Along a list the times have to rise strictly, since
// `through` divides by the gaps between them.
struct Key {
    float time;
    Vec3 position, angles;
};
using Keys = std::vector<Key>;

/// A spline that passes through every key, and rests at those where it turns back.
Vec3 through(const Keys& keys, Vec3 Key::*part, float time) {
    const auto slopeAt = [&](std::size_t i) {
        if (i == 0 || i + 1 == keys.size()) return Vec3(0);
        const Vec3 in = (keys[i].*part - keys[i - 1].*part) / (keys[i].time - keys[i - 1].time);
        const Vec3 out = (keys[i + 1].*part - keys[i].*part) / (keys[i + 1].time - keys[i].time);
        // Works on each axis by itself. Slopes of opposite sign cancel to 0, which gives the rest
        // at a turning point; slopes of the same sign give their harmonic mean, so 1 and 3 make 2
        // * 3 / 4 = 1.5, and the curve does not overshoot its keys. The small term avoids 0 / 0
        // where a pose is held.
        return (glm::sign(in) + glm::sign(out)) * glm::abs(in * out) / (glm::abs(in) + glm::abs(out) + 1e-6f);
    };
    // Stops at the last pair, so keys[i + 1] always exists if there are at least two keys. Beyond
    // the final key, t is clamped to 1 and the pose holds.
    std::size_t i = 0;
    while (i + 2 < keys.size() && keys[i + 1].time <= time) ++i;
    const float span = keys[i + 1].time - keys[i].time;
    const float t = glm::clamp((time - keys[i].time) / span, 0.0f, 1.0f), s = 1 - t;
    return glm::mix(keys[i].*part, keys[i + 1].*part, t * t * (3 - 2 * t)) +
           span * t * s * (s * slopeAt(i) - t * slopeAt(i + 1));
}

struct Performance {
    std::string_view name;
    float breathsASecond, breathDepth;
    float getsUpAt;
    Keys keys;
};

Performance performance(Waking how) {
    switch (how) {
        case Waking::dazed:
            return {"dazed",
                    0.3f,
                    0.7f,
                    5.4f,
                    {{0, {0, 1.35f, -1.1f}, {-74, 8, 6}},
                     {2.2f, {0, 1.35f, -1.1f}, {-68, 0, -3}},
                     {3.5f, {0.04f, 1.38f, -1.08f}, {-42, 48, -20}},  // the tally on the wall
                     {4.3f, {0.04f, 1.42f, -1.05f}, {-38, 52, -18}},
                     {5.6f, {-0.1f, 1.85f, -0.75f}, {-6, -22, 5}},  // the window
                     {6.6f, {-0.25f, 2.15f, -0.35f}, {2, -34, 0}},
                     {7.7f, {-0.75f, 2.12f, -0.1f}, {30, -84, -3}},
                     {8.5f, {-1.15f, 1.95f, -0.05f}, {38, -92, 2}},
                     {9.7f, {-2.0f, 2.5f, 0.05f}, {3, -82, -2}}}};  // the empty chair
        case Waking::startled:
            return {"startled",
                    0.95f,
                    1.1f,
                    5.7f,
                    {{0, {0, 1.35f, -1.1f}, {-70, -10, -8}},
                     {1.3f, {0.03f, 1.35f, -1.1f}, {-66, 14, 12}},
                     {2.5f, {0, 1.34f, -1.12f}, {-76, -6, -4}},
                     {2.95f, {0, 2.2f, -0.45f}, {14, 0, 3}},
                     {3.3f, {0, 2.15f, -0.55f}, {2, -4, 0}},
                     {3.75f, {-0.06f, 2.17f, -0.58f}, {0, -76, -4}},  // the chair
                     {4.4f, {-0.06f, 2.17f, -0.58f}, {1, -72, -2}},
                     {4.75f, {-0.1f, 2.2f, -0.6f}, {-3, -112, 3}},  // the door
                     {5.3f, {-0.1f, 2.18f, -0.6f}, {-1, -108, 1}},
                     {6.2f, {0, 2.1f, -0.65f}, {48, -8, 4}},  // the bedclothes
                     {7.1f, {0, 2.05f, -0.6f}, {52, 2, -2}},
                     {8.2f, {-0.8f, 2.1f, -0.15f}, {20, -80, -5}},
                     {8.8f, {-1.2f, 1.98f, -0.05f}, {26, -94, 0}},
                     {9.7f, {-2.1f, 2.52f, 0}, {0, -116, 2}}}};
        // Leaves the switch for the return below it, so that every path gives back a performance.
        case Waking::hurt: break;
    }
    return {"hurt",
            0.42f,
            1.5f,
            4.4f,
            {{0, {-0.2f, 1.3f, -1.1f}, {-4, -78, 72}},
             {2.8f, {-0.22f, 1.3f, -1.1f}, {-2, -72, 66}},
             {4.0f, {-0.5f, 1.6f, -0.9f}, {14, -80, 34}},
             {4.6f, {-0.7f, 1.45f, -0.85f}, {46, -86, 24}},  // his arm gives way
             {5.4f, {-0.85f, 1.5f, -0.7f}, {66, -90, 6}},
             {6.6f, {-0.8f, 2.08f, -0.2f}, {22, -88, -7}},
             {7.4f, {-1.25f, 2.3f, -0.1f}, {12, -94, 8}},
             {7.85f, {-0.95f, 1.95f, -0.1f}, {34, -90, -9}},  // and then his leg
             {8.6f, {-1.25f, 1.9f, -0.05f}, {44, -96, 3}},
             {9.6f, {-1.95f, 2.42f, 0.18f}, {10, -100, 10}},
             {10.2f, {-2.35f, 2.38f, -0.08f}, {5, -114, -5}}}};
}

ClipData wake(Performance act, const Pose& standing) {
    ClipData clip{.length = 11};
    // Taking off 360 keeps the same heading but counts it in the negative turns of the other keys.
    // A heading of 200 becomes -160, only 44 degrees on from a last key of -116, instead of 316
    // the other way round. `act` is a copy, so the added key does not pile up when a clip is built
    // again. Keys of an act have to end before 10.9 s.
    act.keys.push_back({clip.length - 0.1f, standing.position, {0, toEuler(standing.rotation).y - 360, 0}});
    clip.pose("Eye", [&](float time) {
        // The breath fades out over the last 3 s, so that the clip ends exactly in the standing
        // pose.
        const float breath = std::sin(2 * pi * act.breathsASecond * time) * act.breathDepth *
                             glm::smoothstep(0.0f, 3.0f, clip.length - time);
        return Pose{through(act.keys, &Key::position, time) + axis::up * (0.012f * breath),
                    fromEuler(through(act.keys, &Key::angles, time) - Vec3(0.6f * breath, 0, 0))};
    });
    clip.events.push_back({act.getsUpAt, std::string(gettingUp)});
    return clip;
}

ClipData fall() {
    const Keys keys{{0, {0, 0, 0}, {0, 0, 0}},
                    {0.14f, {0.12f, -0.12f, -0.15f}, {9, 24, -20}},
                    {0.45f, {0.2f, -0.7f, -0.2f}, {16, 16, -12}},
                    {0.85f, {0.22f, -2.15f, -0.1f}, {-8, 6, -72}},
                    {1.0f, {0.24f, -2.02f, -0.1f}, {-14, 4, -62}},
                    {1.2f, {0.25f, -2.15f, -0.1f}, {-16, 2, -70}},
                    {2.2f, {0.25f, -2.13f, -0.1f}, {-27, 0, -58}}};
    // The length follows the last key, so the clip ends lying down and not back at rest. The first
    // key is all zeros, which lets the fall start from the resting eye.
    ClipData clip{.length = keys.back().time};
    return clip.pose("", [&](float time) {
        return Pose{eyeOverHead + through(keys, &Key::position, time), fromEuler(through(keys, &Key::angles, time))};
    });
}

}  // namespace

// The act is chosen at once, but the clip is built only when the recipe's function is called. That
// function holds copies, so `standing` need not outlive this call.
ClipRecipe waking(Waking how, const Pose& standing) {
    const Performance act = performance(how);
    return {fmt::format("waking/{}_to_{:.2f}_{:.2f}_{:.0f}", act.name, standing.position.x, standing.position.y,
                        toEuler(standing.rotation).y),
            [=] { return wake(act, standing); }};
}

ClipRecipe collapse() {
    return {"head/collapse", fall};
}

}  // namespace art::clips
