/*
 * Builds the rat: a skin and a set of bones under the given body, its clips, and the planting of
 * its four paws. The joints are created first, since the paws are then described by references to
 * them. The returned `Figure` leaves `eyes` unset.
 */
#include "scenes/figures/rat.h"

#include "art/figures/rat.h"
#include "platform/animation/clip_animation.h"
#include "platform/animation/planted_feet.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace scenes {

using namespace platform;

Figure addRat(SceneObject& body) {
    Scene& scene = body.scene();
    SceneObject &skin = body.addChild("RatSkin"), &bones = body.addChild("RatBone");
    const Figure rat{.skin = skin, .bones = bones, .joints = addJoints(bones, art::figures::ratSkeleton())};
    skin.add<MeshRenderer>(scene.load(art::figures::ratBody())).contactShadow = 0.35f;
    auto& clips = bones.add<ClipAnimation>();
    for (const auto& [name, recipe] : art::figures::ratClips()) clips.addClip(std::string(name), scene.load(recipe));

    // Each paw stays where it strikes the floor until it lifts, at whatever pace the rat runs and however it turns.
    using namespace art::figures::ratBone;
    auto& feet = bones.add<PlantedFeet>();
    // The planted gait is "Run" here, so the name has to match the clip loaded above.
    feet.walking = "Run";
    feet.pace = art::figures::ratPace;
    feet.strides = art::figures::ratBounds;
    // The order of the limbs must be that of `ratPaws`, because one index reads both. A swapped
    // row would give a paw the footfall and bearing of another.
    constexpr std::array<std::array<Index, 3>, 4> limbs{{{shoulderLeft, elbowLeft, forepawLeft},
                                                         {shoulderRight, elbowRight, forepawRight},
                                                         {thighLeft, hockLeft, hindpawLeft},
                                                         {thighRight, hockRight, hindpawRight}}};
    for (std::size_t paw = 0; paw < limbs.size(); ++paw) {
        const auto& [upper, lower, end] = limbs[paw];
        // The indices pick from `rat.joints`, which is in the order of `ratSkeleton()`.
        feet.legs.push_back({.thigh = rat.joints[upper],
                             .shin = rat.joints[lower],
                             .foot = rat.joints[end],
                             .footfall = art::figures::ratPaws[paw].strike(),
                             .bearing = art::figures::ratPaws[paw].bearing()});
    }
    return rat;
}

}  // namespace scenes
