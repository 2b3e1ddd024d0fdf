#include "scenes/figures/figures.h"

#include "art/figures/crow.h"
#include "art/figures/merovel.h"
#include "art/figures/spider.h"
#include "art/figures/spider_anatomy.h"
#include "art/figures/vorma.h"
#include "art/figures/vorma_clips.h"
#include "art/figures/vorma_gait.h"
#include "platform/animation/clip_animation.h"
#include "platform/animation/planted_feet.h"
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

/// A woman's leg from the hip to the ankle: side 0 is the left one, `bone::side` the right.
PlantedFeet::Leg womansLeg(const Figure& figure, int side, Vec3 toeFromAnkle, float footfall, float bearing) {
    return {.thigh = figure.joint(bone::Index(bone::thighLeft + side)),
            .shin = figure.joint(bone::Index(bone::shinLeft + side)),
            .foot = figure.joint(bone::Index(bone::footLeft + side)),
            .toe = toeFromAnkle,
            .footfall = footfall,
            .bearing = bearing};
}

/// Her feet stay where they come down, at any pace and through any turn: her stride is fitted to the ground that she
/// covers, and each leg reaches for the spot where its foot was planted until it lifts.
void plantVormasFeet(const Figure& vorma) {
    auto& feet = vorma.bones->add<PlantedFeet>();
    feet.walking = "Walk";
    feet.pace = vormaPace;
    feet.standing = {"idle", "Look"};
    const Vec3 toeFromAnkle = toe - Vec3(0, vormaBuild().at[bone::footLeft].y, 0);
    feet.legs = {womansLeg(vorma, 0, toeFromAnkle, 0, leftBearing),
                 womansLeg(vorma, bone::side, toeFromAnkle, rightFootfall, rightBearing)};
}

/// Its walk sets each foot down moving back at the ground's speed; these keep it there while it bears weight,
/// whatever pace its script gives it and however it turns.
void plantSpidersFeet(const Figure& spider) {
    using namespace art::figures::spider;
    auto& feet = spider.bones->add<PlantedFeet>();
    feet.walking = "Walk";
    feet.pace = spiderPace;
    const std::vector<Joint> joints = spiderSkeleton();
    for (int leg = 0; leg < legCount; ++leg) {
        feet.legs.push_back({.thigh = spider.joints[legJoint(leg, femur)],
                             .shin = spider.joints[legJoint(leg, tibia)],
                             .foot = spider.joints[legJoint(leg, tarsus)],
                             .toe = joints[legJoint(leg, clawTip)].rest.position,
                             .footfall = spiderFootfalls[leg],
                             .bearing = spiderBearing});
    }
}

/// Her feet glide on the floor, and the one going back under her holds where it came down, as Vorma's do.
void plantMerovelsFeet(const Figure& merovel) {
    auto& feet = merovel.bones->add<PlantedFeet>();
    feet.walking = "Walk";
    feet.pace = merovelPace;
    feet.standing = {"idle"};
    const Vec3 toeFromAnkle = toe - Vec3(0, merovelBuild().at[bone::footLeft].y, 0);
    feet.legs = {womansLeg(merovel, 0, toeFromAnkle, merovelLeftFootfall, merovelBearing),
                 womansLeg(merovel, bone::side, toeFromAnkle, merovelRightFootfall, merovelBearing)};
}

}  // namespace

Figure addVorma(SceneObject& body) {
    Figure vorma = addFigure(body, "Vorma", vormaBody(), vormaBuild().skeleton());
    addClips(vorma.bones->get<ClipAnimation>(), vormaClips());
    addClips(vorma.bones->get<ClipAnimation>(), vormaFilmClips());
    plantVormasFeet(vorma);
    vorma.eyes = vorma.joint(bone::head).addChild("Eyeballs");
    vorma.eyes->add<MeshRenderer>(assetsOf(body).load(vormaEyes()));
    return vorma;
}

Figure addMerovel(SceneObject& body) {
    const Figure merovel = addFigure(body, "Merovel", merovelBody(), merovelBuild().skeleton());
    addClips(merovel.bones->get<ClipAnimation>(), merovelClips());
    addClips(merovel.joint(bone::head).add<ClipAnimation>(), {merovelHeadClip()});
    plantMerovelsFeet(merovel);
    return merovel;
}

Figure addSpider(SceneObject& body) {
    const Figure spider = addFigure(body, "Spider", spiderBody(), spiderSkeleton());
    addClips(spider.bones->get<ClipAnimation>(), spiderClips());
    plantSpidersFeet(spider);
    return spider;
}

Figure addCrow(SceneObject& body) {
    const Figure crow = addFigure(body, "Crow", crowBody(), crowSkeleton());
    crow.skin->get<MeshRenderer>().contactShadow = 0;
    addClips(crow.bones->get<ClipAnimation>(), crowClips());
    return crow;
}

}  // namespace scenes
