#include "scenes/figures/rat.h"

#include "art/figures/rat.h"
#include "platform/animation/clip_animation.h"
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
    return rat;
}

}  // namespace scenes
