/*
 * Makes the fire at a shotgun's muzzle and the clip that plays when it is fired. The clip drives
 * the gun's recoil, the barrels and the flash from one clock, finding the moving parts by name, so
 * objects must carry those names.
 */
#include "art/items/weapon_effects.h"

#include "art/items/finish.h"

namespace art::items {
namespace {

constexpr float kickSeconds = 0.03f, flashSeconds = 0.075f;

/// From 0 to 1 and back: sudden, then dying away, and 0 again at `seconds`.
float kickAt(float time, float seconds) {
    if (time < kickSeconds) return time / kickSeconds;
    // The second factor brings the curve to exactly 0 at the end, where the exponential alone
    // would leave about 0.015. At 0.1 of 0.5 seconds the kick is about 0.43.
    return std::exp(-9 * (time - kickSeconds)) * (1 - time / seconds);
}

float flashAt(float time) {
    if (time < 0.015f) return time / 0.015f;
    // Falls in a straight line, reaching 0.5 at 0.045 seconds, and is held at 0 after
    // flashSeconds.
    return std::max(1 - (time - 0.015f) / (flashSeconds - 0.015f), 0.0f);
}

}  // namespace

platform::MeshRecipe muzzleFlash() {
    return model("muzzle_flash", [](Shape& shape) {
        // Lying, so that a flame's upward tip points along +z; each tongue is then rolled about z.
        const Shape tongues =
            shape.with(materials::tinted(materials::flame(), {1, 0.78f, 0.45f, 1})).at({}, {90, 0, 0});
        for (const float roll : {0.0f, 60.0f, 120.0f})
            tongues.turned({0, roll, 0}).picture({0, 0.32f, 0}, {0.36f, 0.7f});
        for (const float side : {-0.055f, 0.055f}) {
            tongues.at({side, 0, 0}).turned({0, 90, 0}).picture({0, 0.36f, 0}, {0.28f, 0.8f});
        }
        shape.with(materials::tinted(materials::halo(), {1, 0.62f, 0.3f, 1})).picture({0, 0, 0.05f}, {1.8f, 1.8f});
    });
}

platform::ClipRecipe shotgunShoots(Vec3 rest) {
    return {"items/shotgun_shoots", [rest] {
                platform::ClipData clip{.length = 0.5f};
                const float seconds = clip.length;
                clip.pose("", [=](float time) {
                    const float kick = kickAt(time, seconds);
                    return platform::Pose{rest + Vec3(0, 0.06f, -0.2f) * kick,
                                          platform::fromEuler({-10 * kick, 0, 3 * kick})};
                });
                // The identity rotation holds the barrels shut throughout.
                clip.turn(barrelsName, [](float) { return platform::Quat(1, 0, 0, 0); });
                // The floor of 0.001 avoids a scale of 0, which has no inverse.
                clip.resize(muzzleFlashName, [](float time) { return Vec3(std::max(flashAt(time), 0.001f)); });
                return clip;
            }};
}

}  // namespace art::items
