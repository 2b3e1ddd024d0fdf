#include "art/clips/head.h"

namespace art::clips {
namespace {

using namespace platform;

struct Stride {
    std::string_view name;
    float seconds;
    float hurry;     ///< how much sooner he gets off the bad leg, as a share of the stride
    float dip, sag;  ///< how far the head sinks at each step, and further on the bad leg
    float sway, roll;
};

constexpr Stride strides[] = {
    {"sound", 0.86f, 0, 0.05f, 0, 0.022f, 0.25f},
    {"limping", 0.92f, 0.04f, 0.05f, 0.05f, 0.032f, 0.7f},
    {"lame", 1.0f, 0.08f, 0.055f, 0.11f, 0.045f, 1.4f},
};

ClipData walk(const Stride& stride) {
    const float good = 0.25f + stride.hurry / 2, bad = 0.75f + stride.hurry * 1.5f;
    // Passes 0.25 and 0.75, where the head is lowest, as each foot comes down.
    const auto phaseAt = [=](float share) {
        if (share < good) return 0.25f * share / good;
        if (share < bad) return 0.25f + 0.5f * (share - good) / (bad - good);
        return 0.75f + 0.25f * (share - bad) / (1 - bad);
    };
    ClipData clip{.length = stride.seconds, .loops = true};
    clip.pose("", [&](float time) {
        const float swing = std::sin(2 * pi * phaseAt(time / stride.seconds));
        const float onAFoot = swing * swing, onBadLeg = swing < 0 ? onAFoot : 0;
        return Pose{
            eyeOverHead + Vec3(stride.sway * swing, -stride.dip * onAFoot - stride.sag * onBadLeg, 0),
            fromEuler({0.2f * onAFoot + 6 * stride.sag * onBadLeg, 0, stride.roll * (onBadLeg - 0.3f * swing)})};
    });
    for (const float share : {good, bad}) clip.events.push_back({share * stride.seconds, std::string(footfall)});
    return clip;
}

ClipData flinch() {
    ClipData clip{.length = 0.7f};
    return clip.pose("", [&](float time) {
        const float left = 1 - time / clip.length, force = std::min(time / 0.05f, 1.0f) * left * left;
        const Vec3 shudder{std::sin(31 * time), std::sin(43 * time), std::sin(23 * time + 1)};
        return Pose{eyeOverHead + force * Vec3(0.03f * shudder.y, -0.1f, -0.12f),
                    fromEuler(force * (Vec3(-5, 0, 0) + shudder * Vec3(3, 3, 7)))};
    });
}

}  // namespace

ClipRecipe headBob(Limp limp) {
    const Stride& stride = strides[std::size_t(limp)];
    return {"head/bob_" + std::string(stride.name), [&stride] { return walk(stride); }};
}

ClipRecipe hurtShake() {
    return {"head/hurt", flinch};
}

}  // namespace art::clips
