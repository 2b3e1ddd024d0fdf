#include <algorithm>

#include "art/figures/rat.h"
#include "art/figures/stance.h"

namespace art::figures {
namespace {

using namespace platform;
using namespace ratBone;

constexpr float cm = ratLength / 27.5f;

/// A sine that fits `turns` times into a loop of `length` seconds, so that the loop has no seam.
float cycle(float seconds, float length, float turns, float delay = 0) {
    return std::sin(2 * pi * (turns * seconds / length - delay));
}

/// Eases from key to key, and holds the first and the last. Each key is a time and then its values.
Vec3 keyed(float seconds, std::initializer_list<Vec4> keys) {
    const Vec4* next = std::ranges::find_if(keys, [seconds](const Vec4& key) { return key.x > seconds; });
    if (next == keys.begin()) return Vec3(next->y, next->z, next->w);
    if (next == keys.end()) return Vec3(std::prev(next)->y, std::prev(next)->z, std::prev(next)->w);
    const Vec4 from = *std::prev(next), to = *next;
    return glm::mix(Vec3(from.y, from.z, from.w), Vec3(to.y, to.z, to.w), ramp(from.x, to.x, seconds));
}

/// The paws as they were at rest, on the floor, before the body is moved about over them.
struct Paws {
    std::array<Vec3, 4> at;
    static constexpr std::array<int, 4> joints{forepawLeft, forepawRight, hindpawLeft, hindpawRight};

    explicit Paws(const Rig& rig) {
        for (std::size_t i = 0; i < at.size(); ++i) at[i] = rig.pose(joints[i]).position;
    }

    /// Sets each paw down at its rest place moved by `offsets`, in centimetres, and keeps its sole level.
    void plant(Rig& rig, const std::array<Vec3, 4>& offsets) const {
        for (std::size_t i = 0; i < at.size(); ++i) {
            const bool fore = i < 2;
            rig.reach(joints[i], at[i] + offsets[i] * cm, fore ? Vec3(0, 0.3f, -1) : Vec3(0, 0.3f, 1));
            rig.orient(joints[i], Quat(1, 0, 0, 0));
        }
    }
};

/// The tail lies out on the floor and curls a little from side to side.
void swishTail(Rig& rig, float sway) {
    rig.bend(tail1, {4, 8 * sway, 0});
    rig.bend(tail2, {3, 14 * sway, 0});
    rig.bend(tail3, {2, 18 * sway, 0});
}

ClipData idle() {
    constexpr float length = 3.2f;
    const auto skeleton = ratSkeleton();
    sculpt::Performance performance{
        .length = length, .loops = true, .pose = [](Rig& rig, float t) {
            const Paws paws(rig);
            // It turns its nose one way, then the other, then sits up a little to test the air.
            const Vec3 look = keyed(t, {{0, 0, 0, 0},
                                        {0.4f, -6, -24, 0},
                                        {1.1f, -4, -22, 0},
                                        {1.4f, -8, 20, 0},
                                        {2.0f, -6, 18, 0},
                                        {2.3f, -14, 0, 1},
                                        {2.9f, -12, 0, 1},
                                        {3.2f, 0, 0, 0}});
            const float sniff = cycle(t, length, 22), breath = cycle(t, length, 5);
            rig.shift(body, Vec3(0, 0.08f * breath + 0.5f * look.z, -0.3f * look.z) * cm);
            rig.bend(chest, {-10 * look.z + 1.5f * breath, 0.3f * look.y, 0});
            rig.bend(head, {look.x + 2.5f * sniff * ramp(5, 15, std::abs(look.y)), 0.7f * look.y, -0.1f * look.y});
            const float whisk = 9 * cycle(t, length, 15);
            rig.bend(whiskersLeft, {0, -whisk, 0});
            rig.bend(whiskersRight, {0, whisk, 0});
            swishTail(rig, cycle(t, length, 1));
            paws.plant(rig, {Vec3(0, 0.6f * look.z, 0), Vec3(0, 0.6f * look.z, 0), Vec3(0), Vec3(0)});
        }};
    ClipData clip = sculpt::record(skeleton, performance);
    clip.events.push_back({2.35f, std::string(squeakEvent)});
    return clip;
}

ClipData run() {
    constexpr float stride = ratBound, length = ratBounds * stride;
    const auto skeleton = ratSkeleton();
    std::vector<sculpt::Dangler> tail;
    for (const int joint : {tail1, tail2}) tail.push_back({joint, skeleton[joint + 1].rest.position, 0.25f, 3});
    tail.push_back({tail3, Vec3(0, -0.45f, -10) * cm, 0.25f, 3});
    sculpt::Performance performance{.length = length, .loops = true, .danglers = tail};
    performance.pose = [](Rig& rig, float t) {
        const Paws paws(rig);
        const float phase = 2 * pi * t / stride;
        // It gathers its hind feet under it, springs, stretches out in the air and lands on its forefeet.
        const float flex = std::sin(phase), lift = 0.5f + 0.5f * std::sin(phase - 0.9f);
        rig.shift(body, Vec3(0, 1.1f * lift - 0.3f, 0) * cm);
        rig.bend(body, {7 * flex, 0, 0});
        rig.shift(chest, Vec3(0, 0, 1.2f * std::cos(phase)) * cm);
        rig.bend(chest, {-16 * flex, 0, 0});
        rig.bend(head, {10 * flex - 4, 0, 0});
        rig.bend(whiskersLeft, {0, -18, 0});
        rig.bend(whiskersRight, {0, 18, 0});
        // The tail is held off the floor behind it, and whips a little from side to side.
        const float whip = std::sin(2 * pi * t / length);
        rig.bend(tail1, {-6 - 5 * flex, 7 * whip, 0});
        rig.bend(tail2, {3, 9 * whip, 0});
        const auto foot = [&](const PawStroke& paw) {
            const float share = glm::fract(t / stride - paw.strike()), bearing = paw.bearing();
            if (share < bearing) return Vec3(0, 0, paw.reach * (1 - 2 * share / bearing) - 0.5f);
            const float swing = (share - bearing) / (1 - bearing);
            return Vec3(0, 1.6f * std::sin(pi * swing), paw.reach * (2 * ramp(0, 1, swing) - 1) - 0.5f);
        };
        paws.plant(rig, {foot(ratPaws[0]), foot(ratPaws[1]), foot(ratPaws[2]), foot(ratPaws[3])});
    };
    ClipData clip = sculpt::record(skeleton, performance);
    for (const float bound : {0.5f, 2.5f}) clip.events.push_back({bound * stride, std::string(clawsEvent)});
    return clip;
}

}  // namespace

std::vector<NamedClip> ratClips() {
    return {{"Idle", {"rat/idle", idle}}, {"Run", {"rat/run", run}}};
}

}  // namespace art::figures
