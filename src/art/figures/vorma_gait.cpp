#include "art/figures/vorma_gait.h"

#include "art/figures/vorma_clips.h"

namespace art::figures {
namespace {

struct Footwork {
    float z;
    float swing;  ///< 0 on the ground, then up to 1 as it comes forward
};

/// `phase` is the share of the stride since the foot came down at `front`; it bears weight for the share `planted`.
Footwork footwork(float phase, float planted, float front) {
    const float stride = vormaPace * strideSeconds;
    const float swing = std::max((phase - planted) / (1 - planted), 0.0f);
    return {front - stride * phase + stride * ramp(0, 1, swing), swing};
}

}  // namespace

Stance vormaStanding() {
    return {.hips = {-0.03f, -0.05f, -0.06f},
            .pelvis = {5, 4, -2},
            .back = {13, -7, -3},
            .neck = {2, 0, 0},
            .gaze = {11, 0, 9},
            .jaw = -1,
            .left = {{-0.1f, -0.96f, 0.2f}, {-0.4f, 0, -1}, {0, -35, 8}},
            .right = {{0.22f, -0.99f, 0.06f}, {0.3f, 0, -1}},
            .weapon = {0.18f, -0.7f, 0.68f},
            .clench = 0.15f,
            .leftFoot = {{-0.17f, 0, 0.08f}, 0, -6},
            .rightFoot = {{0.2f, 0, -0.14f}, 0, 24}};
}

Stance vormaWalking(float seconds) {
    const float phase = glm::fract(seconds / strideSeconds), dragPhase = glm::fract(phase - rightFootfall);
    const auto sway = [phase](float delay) { return wave(phase, 1, delay); };
    const auto pulse = [phase](float at, float width) { return bell(std::remainder(phase - at, 1.0f), width); };
    Stance s = vormaStanding();

    const Footwork good = footwork(phase, leftBearing, 0.52f), lame = footwork(dragPhase, rightBearing, 0.3f);
    s.leftFoot = {{-0.15f, 0.1f * std::sin(platform::pi * good.swing), good.z},
                  38 * pulse(0.68f, 0.14f) - 14 * pulse(0.98f, 0.06f),
                  -4};
    s.rightFoot = {{0.17f + 0.07f * std::sin(platform::pi * lame.swing), 0, lame.z}, 55 * pulse(0.2f, 0.2f), 22};

    // She sinks on to the lame leg, and heaves her hip up to bring it through. Back, head and arms follow late.
    s.hips = {-0.06f * sway(0.03f), -0.085f - 0.07f * pulse(0.05f, 0.13f) - 0.1f * pulse(0.68f, 0.16f),
              -0.06f + 0.03f * sway(0.5f)};
    s.pelvis = {8, 5 + 9 * sway(0.78f), 5 * sway(0.08f)};
    s.back = {14 + 6 * pulse(0.76f, 0.15f) + 2 * pulse(0.12f, 0.1f), -6 - 14 * sway(0.82f), -3 + 3 * sway(0.2f)};
    s.neck = {-2 + 5 * pulse(0.84f, 0.14f), 0, 0};
    s.gaze = {8 + 3 * pulse(0.88f, 0.12f), 2 * sway(0.1f), 8 + 4 * sway(0.35f)};
    s.jaw = 1 + 4 * pulse(0.85f, 0.15f);
    s.left.reach = {-0.16f, -0.88f + 0.07f * sway(0.4f), 0.24f + 0.24f * sway(0.36f)};
    s.left.wrist.x = -12 * sway(0.5f);
    s.clench = 0.15f + 0.25f * sway(0.55f);
    s.right.reach = {0.3f, -0.93f, 0.04f + 0.15f * sway(0.87f)};
    s.weapon = {0.26f, -0.62f, 0.68f + 0.2f * sway(0.02f)};
    return s;
}

}  // namespace art::figures
