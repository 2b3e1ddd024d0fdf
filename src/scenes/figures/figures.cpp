#include "scenes/figures/figures.h"

#include "art/figures/merovel.h"
#include "art/figures/spider.h"
#include "art/figures/vorma.h"
#include "art/figures/vorma_clips.h"
#include "platform/animation/clip_animation.h"
#include "platform/application.h"
#include "platform/assets/assets.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace scenes {
namespace {

using namespace platform;
using namespace art::figures;

Assets& assetsOf(const SceneObject& object) {
    return object.scene().app().assets();
}

void addClips(ClipAnimation& animation, const std::vector<NamedClip>& clips) {
    for (const auto& [name, recipe] : clips)
        animation.addClip(std::string(name), assetsOf(animation.self()).load(recipe));
}

Figure addFigure(SceneObject& body, const std::string& name, const MeshRecipe& mesh,
                 const std::vector<Joint>& skeleton) {
    SceneObject &skin = body.addChild(name + "Skin"), &bones = body.addChild(name + "Bone");
    Figure figure{.skin = skin, .bones = bones, .joints = addJoints(bones, skeleton)};
    skin.add<MeshRenderer>(assetsOf(body).load(mesh)).contactShadow = 0.85f;
    bones.add<ClipAnimation>();
    return figure;
}

}  // namespace

Figure addVorma(SceneObject& body) {
    Figure vorma = addFigure(body, "Vorma", vormaBody(), vormaBuild().skeleton());
    addClips(vorma.bones->get<ClipAnimation>(), vormaClips());
    addClips(vorma.bones->get<ClipAnimation>(), vormaFilmClips());
    vorma.eyes = vorma.joint(bone::head).addChild("Eyeballs");
    vorma.eyes->add<MeshRenderer>(assetsOf(body).load(vormaEyes()));
    return vorma;
}

Figure addMerovel(SceneObject& body) {
    const Figure merovel = addFigure(body, "Merovel", merovelBody(), merovelBuild().skeleton());
    addClips(merovel.bones->get<ClipAnimation>(), merovelClips());
    addClips(merovel.joint(bone::head).add<ClipAnimation>(), {merovelHeadClip()});
    return merovel;
}

Figure addSpider(SceneObject& body) {
    const Figure spider = addFigure(body, "Spider", spiderBody(), spiderSkeleton());
    addClips(spider.bones->get<ClipAnimation>(), spiderClips());
    return spider;
}

}  // namespace scenes
