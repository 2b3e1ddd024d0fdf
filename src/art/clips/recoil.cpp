/*
 * Builds the camera's kick from a single envelope, which scales the push, the tilt and the shudder
 * alike.
 */
#include "art/clips/recoil.h"

#include "art/clips/head.h"

namespace art::clips {

platform::ClipRecipe gunKick() {
    return {"head/gun_kick", [] {
                using namespace platform;
                ClipData clip{.length = 0.6f};
                const float seconds = clip.length;
                return clip.pose("", [=](float time) {
                    // Full force after 0.04 s, then decay. The exponential alone would still leave
                    // about 0.015 at the end; the last factor brings it to exactly 0, so the eyes
                    // finish at rest.
                    const float jolt = std::min(time / 0.04f, 1.0f) * std::exp(-7 * time) * (1 - time / seconds);
                    const float shudder = std::sin(47 * time) * jolt * 0.25f;
                    return Pose{eyeOverHead + Vec3(0, 0.02f, -0.09f) * jolt,
                                fromEuler({-6 * jolt + 1.5f * shudder, 0, 1.2f * shudder})};
                });
            }};
}

}  // namespace art::clips
